#pragma once
#include <string>

// The enumerations nearly every part of the game shares. Scoped enums: write PageType::Top.
// Names are registered with the engine (eng::RegisterEnum), so scene files and automation
// scripts may write "Forest" or "Soda" as well as the numbers.

// Which top-level page or panel has the input.
enum class PageType { Top, TopMenu, Game, GameMenu, StageClear, Mistake, Ending };

// The chapter of a stage; indexes Define's colour tables.
enum class BackGroundType { Street = 0, Forest = 1, Cave = 2 };

// Kinds of item box contents. Stage scripts and item tables use the numbers directly, so they
// never change: variants share a decade, letters are 1000 + their place from A = 1.
enum class ItemType {
    None = 0,
    Banana = 10,
    Apple = 20, AppleRed = 21, AppleGreen = 22, AppleDarkGreen = 23,
    Tire1 = 30, Tire2 = 31,
    Shoes = 40,
    Cone = 50,
    Chair = 60, ChairL = 61, ChairR = 62,
    BicyclePump = 70,
    Parasol = 80,
    Glass = 90, Loupe = 91,
    FlashLight = 100,
    Drum = 110, DrumStick = 111,
    Flour = 120,
    Hammer = 130,
    Map = 140,
    Cap = 150, Hat = 151, Met = 152,
    Stick = 160,
    FanPropeller = 170, FanCover = 171,
    Board = 180,
    Brush = 190,
    Card = 200,
    Fungus = 210,
    Arrow = 220,
    WaterMelon = 230,
    Pipe1 = 240, Pipe2 = 241,
    Ball = 250, Ball0 = 251, Ball1 = 252, Ball2 = 253, Ball3 = 254,
    Key = 260, Key0 = 261, Key1 = 262, Key2 = 263,
    Tobibako1 = 270, Tobibako2 = 271, Tobibako3 = 272, Tobibako4 = 273, Tobibako5 = 274, Tobibako6 = 275,
    Mark = 280,
    Bag = 290,
    Pot = 300,
    Strawberry = 310,
    Knife = 320,
    Soda = 330,
    Orange = 340,
    RedCard = 350,
    Fire = 360,
    Weight = 370,
    Pin0 = 380, Pin1 = 381,
    Food = 390,
    Towel = 400,
    Animal = 410,
    Phone = 420,
    AlphabetC = 1003, AlphabetL = 1012, AlphabetP = 1016,
};

// Stored preference keys: the enumerator's name is the key text, spelled as stored
// ("experiencedNum" and "anPhaseNum" start in lower case). The numbers only order them.
enum class SaveKey {
    ClearedStageNum = 0,
    HasClearedStageID = 1,
    experiencedNum = 2,
    anPhaseNum = 3,
    IsSound = 4,
    HintPermission = 5,
    HasShownGameMenu = 8,
    HasShownItemFromItemBox = 9,
    HasPushed_review = 13,
};

// The enumerator's name ("StageClear", "HasPushed_review"); the number as text for a value
// that has no name.
std::string ToString(PageType value);
std::string ToString(BackGroundType value);
std::string ToString(ItemType value);
std::string ToString(SaveKey value);
