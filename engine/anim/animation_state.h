#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../core/handle.h"
#include "../motion/tween.h"
#include "callback_list.h"
#include "skeleton.h"

namespace eng {

/// One animation placed on a track: its timing, weight and listeners.
///
/// A pointer from SetAnimation / AddAnimation stays valid until the entry's End has been
/// called (or, for an entry that never started, until it is dropped from the queue), up to
/// the end of that drain. Hold handle() to keep a reference safely past that.
class TrackEntry {
public:
    TrackEntry() = default;
    ~TrackEntry() { m_life->alive = false; }
    TrackEntry(const TrackEntry&) = delete;
    TrackEntry& operator=(const TrackEntry&) = delete;

    const Animation& animation() const { return *m_animation; }
    const std::string& animationName() const { return m_animation->name; }
    int trackIndex() const { return m_track; }
    /// One pass of the animation, seconds.
    float duration() const { return m_animation->duration; }

    bool loop = false;
    /// Seconds played since it started, in its own time (scaled by timeScale). Code may set
    /// it: with timeScale 0 the entry stands still wherever it is put (scrubbing).
    float trackTime = 0;
    /// Multiplies the state's time for this entry; 0 freezes it.
    float timeScale = 1;
    /// Weight 0..1 of this entry over the tracks below it (track 0: over the setup pose).
    float alpha = 1;
    /// Cross-fade from the entry it replaces, seconds; may be changed before the fade ends.
    float mixDuration = 0;
    /// For a queued entry: the previous entry's trackTime at which this one starts. For a
    /// current entry that has not started: seconds still to wait.
    float delay = 0;

    /// Where in the animation the pose is: trackTime wrapped for a loop, held at the end otherwise.
    float AnimationTime() const;
    /// Seconds of cross-fade done so far.
    float mixTime() const { return m_mixTime; }
    /// True once one whole pass has played.
    bool IsComplete() const { return trackTime >= duration(); }
    TrackEntry* mixingFrom() const { return m_mixingFrom; }
    TrackEntry* next() const { return m_next; }

    CallbackList<TrackEntry&> onStart;
    CallbackList<TrackEntry&> onInterrupt;
    CallbackList<TrackEntry&> onEnd;
    CallbackList<TrackEntry&> onComplete;
    CallbackList<TrackEntry&, const Event&> onEvent;

    Handle<TrackEntry> handle() { return {this, m_life}; }

private:
    friend class AnimationState;
    const Animation* m_animation = nullptr;
    int m_track = 0;
    float m_mixTime = 0;
    float m_lastTrackTime = 0;  // trackTime when events were last collected
    bool m_eventsStarted = false;
    bool m_completedOnce = false;
    bool m_applied = false;
    TrackEntry* m_mixingFrom = nullptr;
    TrackEntry* m_mixingTo = nullptr;
    TrackEntry* m_next = nullptr;
    std::shared_ptr<LifeToken> m_life = std::make_shared<LifeToken>();
};

/// Layered playback of a skeleton's animations on tracks 0..N; higher tracks draw over lower.
///
/// A frame is Update(dt) (times, queue, cross-fades), Apply(skeleton) (the pose) and then,
/// once the world transforms are up to date, DrainEvents(), which calls the listeners in the
/// order things were queued: what calls since the last drain did (Start, Interrupt, End),
/// then Update's track by track from 0, each in time order, then the End of every cross-fade
/// the pose finished. For one entry: Start, its Events, Complete at each loop's end (once, at
/// the end, without loop), and when replaced Interrupt, then End once it is no longer
/// applied (after its mix-out). Entry listeners run before the state's. Listeners may set and
/// queue animations: the changes take effect at once and show from the next pose. Entries
/// mixing out fire no events or completions.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& data() const { return *m_data; }

    /// Cross-fade used between animations with no pair mix (in the file or SetMix).
    float defaultMix = 0.2f;
    /// Cross-fade from one animation to another by name; an unknown name logs an error.
    void SetMix(const std::string& from, const std::string& to, float duration);
    float GetMix(const Animation* from, const Animation* to) const;

    /// Replaces what plays on the track, cross-fading from it. Null, with an error naming the
    /// skeleton and the animation, for an unknown name.
    TrackEntry* SetAnimation(int track, const std::string& name, bool loop);
    TrackEntry* SetAnimation(int track, const Animation* animation, bool loop);
    /// Queues after the last entry of the track. delay > 0: when the previous has played that
    /// long. delay <= 0: at the previous one's end plus delay; for a looping one, at the end
    /// of the loop playing when this is called (so a -0.2 delay starts 0.2 s early).
    TrackEntry* AddAnimation(int track, const std::string& name, bool loop, float delay);
    TrackEntry* AddAnimation(int track, const Animation* animation, bool loop, float delay);
    /// Fades the track out to the tracks below (or the setup pose) over mixDuration.
    TrackEntry* SetEmptyAnimation(int track, float mixDuration);
    TrackEntry* AddEmptyAnimation(int track, float mixDuration, float delay);
    static const Animation& EmptyAnimation();

    /// Stops the track at once (End for what played there); the pose keeps its last values.
    void ClearTrack(int track);
    void ClearTracks();

    /// Null when nothing is on the track.
    TrackEntry* GetCurrent(int track) const;
    /// "" when nothing is on the track; "<empty>" for the empty animation.
    const std::string& CurrentName(int track) const;
    int trackCount() const { return int(m_tracks.size()); }

    /// Advances every track by delta seconds (already scaled by the caller's time scale).
    void Update(float delta);
    /// Poses the skeleton's bones and slots from the tracks. Returns false when nothing played.
    bool Apply(Skeleton& skeleton);
    /// Calls the listeners for everything queued since the last drain.
    void DrainEvents();

    CallbackList<TrackEntry&> onStart;
    CallbackList<TrackEntry&> onInterrupt;
    CallbackList<TrackEntry&> onEnd;
    CallbackList<TrackEntry&> onComplete;
    CallbackList<TrackEntry&, const Event&> onEvent;

    static constexpr int kMaxTracks = 16;

private:
    enum class Kind { Start, Interrupt, End, Complete, Event };
    struct Queued {
        Kind kind;
        TrackEntry* entry;
        Event event;
    };

    const Animation* FindOrLog(const std::string& name) const;
    bool CheckTrack(int track) const;
    TrackEntry* NewEntry(int track, const Animation* animation, bool loop, const TrackEntry* last);
    void SetCurrent(int track, TrackEntry* entry);
    void EndEntry(TrackEntry* entry);
    void DropQueued(TrackEntry* entry);
    void Dispose(TrackEntry* entry);
    void CollectEvents(TrackEntry& entry);
    void QueueWindow(TrackEntry& entry, float from, float to);
    void Queue(Kind kind, TrackEntry* entry, const Event* event = nullptr);
    void AdvanceMixes(TrackEntry& entry, float delta, bool ownMixDone);
    void ResetKeyed(const TrackEntry& entry, Skeleton& skeleton) const;
    void ApplyEntry(TrackEntry& entry, Skeleton& skeleton, const TrackEntry* to, float toMix);
    void FinishMixes(TrackEntry& entry);

    std::shared_ptr<const SkeletonData> m_data;
    std::map<std::pair<const Animation*, const Animation*>, float> m_mixes;
    std::vector<TrackEntry*> m_tracks;
    std::vector<std::unique_ptr<TrackEntry>> m_entries;  // every entry alive, owned here
    std::vector<TrackEntry*> m_disposed;                  // freed after the next drain
    std::deque<Queued> m_queue;
    bool m_draining = false;
};

/// Tweens a track entry's weight. The tween holds the entry by handle: once the entry is
/// gone it does nothing. Link it to the skeleton's object to end it with the object.
Tween TweenTrackAlpha(TrackEntry* entry, float to, float duration, Ease ease = Ease::OutQuad);

}  // namespace eng
