/*
 * Plays animations on numbered tracks and blends them into one skeleton pose. A track points to
 * its current entry, which links back through m_mixingFrom to the entries it fades out and forward
 * through m_next to those waiting their turn. In a frame, Update moves the clocks, hands over to
 * waiting entries and queues notifications; Apply then poses the skeleton and ends finished fades;
 * DrainEvents last calls the listeners and frees ended entries. Entries are owned by m_entries and
 * merely listed in m_disposed when they end, so the raw pointers in the queue stay valid until
 * that drain.
 */
#include "animation_state.h"

#include <cmath>

#include "../core/log.h"

namespace eng {

namespace {

// How far an entry has faded in over the one it replaces.
float MixOf(const TrackEntry& entry) {
    // An entry that replaces nothing has full weight, and a zero duration counts as finished
    // instead of dividing by zero. At 0.05 s into a 0.2 s fade the result is 0.25.
    if (!entry.mixingFrom()) return 1;
    return entry.mixDuration > 0 ? std::min(1.0f, entry.mixTime() / entry.mixDuration) : 1.0f;
}

// Sets when different, so a slot is not looked up again every frame.
void ShowAttachment(Slot& slot, const std::string& name) {
    // A slot that already has the right name but holds no attachment is set again.
    if (slot.attachmentName() != name || (!name.empty() && !slot.attachment())) slot.SetAttachment(name);
}

// A hand-set time jump of a thousand loops fires only the latest ones.
constexpr long kMaxLoopsPerUpdate = 100;
// Entries still waiting after this many hand-overs on a track are left for the next Update.
constexpr int kMaxSwitchesPerUpdate = 64;

}  // namespace

// A one-shot holds its last pose once past the end. fmod keeps the sign, so a looping time of
// -0.25 with a duration of 1 becomes 0.75.
float TrackEntry::AnimationTime() const {
    float d = duration();
    if (d <= 0) return 0;
    if (!loop) return std::clamp(trackTime, 0.0f, d);
    float t = std::fmod(trackTime, d);
    return t < 0 ? t + d : t;
}

// The data must not be null, as lookups dereference it unchecked.
AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : m_data(std::move(data)) {}

AnimationState::~AnimationState() = default;

// One shared animation without timelines. It keys nothing, so whatever it replaces fades out to
// the pose below.
const Animation& AnimationState::EmptyAnimation() {
    static const Animation empty = [] {
        Animation a;
        a.name = "<empty>";
        return a;
    }();
    return empty;
}

const Animation* AnimationState::FindOrLog(const std::string& name) const {
    const Animation* a = m_data->FindAnimation(name);
    if (!a) Log::Error("skeleton ", m_data->name, ": no animation \"", name, "\" (", m_data->file, ")");
    return a;
}

// Runs before a track number is cast to size_t, where a negative one would turn into a huge
// resize.
bool AnimationState::CheckTrack(int track) const {
    if (track >= 0 && track < kMaxTracks) return true;
    Log::Error("skeleton ", m_data->name, ": track ", track, " is outside 0..", kMaxTracks - 1);
    return false;
}

// The pair is ordered: a mix from walk to run says nothing about run to walk. If either name is
// unknown, nothing is stored.
void AnimationState::SetMix(const std::string& from, const std::string& to, float duration) {
    const Animation* a = FindOrLog(from);
    const Animation* b = FindOrLog(to);
    if (a && b) m_mixes[{a, b}] = std::max(0.0f, duration);
}

float AnimationState::GetMix(const Animation* from, const Animation* to) const {
    if (auto it = m_mixes.find({from, to}); it != m_mixes.end()) return it->second;
    return m_data->Mix(from, to, defaultMix);
}

// Creates an entry without linking it to a track. The fade length is fixed against `last`, the
// entry it will follow, and is 0 when there is none. Callers may still change it on the returned
// entry.
TrackEntry* AnimationState::NewEntry(int track, const Animation* animation, bool loop, const TrackEntry* last) {
    auto entry = std::make_unique<TrackEntry>();
    entry->m_animation = animation;
    entry->m_track = track;
    entry->loop = loop;
    entry->mixDuration = last ? GetMix(last->m_animation, animation) : 0;
    m_entries.push_back(std::move(entry));
    return m_entries.back().get();
}

TrackEntry* AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    return SetAnimation(track, FindOrLog(name), loop);
}

TrackEntry* AnimationState::SetAnimation(int track, const Animation* animation, bool loop) {
    if (!animation || !CheckTrack(track)) return nullptr;
    if (size_t(track) >= m_tracks.size()) m_tracks.resize(size_t(track) + 1, nullptr);
    TrackEntry* current = m_tracks[size_t(track)];
    if (current) {
        // The new animation overrules everything that was waiting behind the current one.
        DropQueued(current->m_next);
        current->m_next = nullptr;
        if (!current->m_applied) {
            // Never shown: replace it outright rather than fade from a pose nobody saw.
            m_tracks[size_t(track)] = current->m_mixingFrom;
            // Both links are cut before EndEntry, which would otherwise follow them and end the
            // older entry too. With A shown, then B and C set before an Apply, A becomes current
            // again, B is ended, and C fades from A using the A to C mix.
            if (current->m_mixingFrom) current->m_mixingFrom->m_mixingTo = nullptr;
            current->m_mixingFrom = nullptr;
            Queue(Kind::Interrupt, current);
            EndEntry(current);
            current = m_tracks[size_t(track)];
        }
    }
    TrackEntry* entry = NewEntry(track, animation, loop, current);
    SetCurrent(track, entry);
    return entry;
}

TrackEntry* AnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    return AddAnimation(track, FindOrLog(name), loop, delay);
}

// A positive delay is measured in the track time of the entry before it; zero or less is an offset
// from the end of that entry's pass. On an empty track the entry becomes current at once, its
// Start is queued right away, and Update counts the delay down.
TrackEntry* AnimationState::AddAnimation(int track, const Animation* animation, bool loop, float delay) {
    if (!animation || !CheckTrack(track)) return nullptr;
    if (size_t(track) >= m_tracks.size()) m_tracks.resize(size_t(track) + 1, nullptr);
    TrackEntry* last = m_tracks[size_t(track)];
    while (last && last->m_next) last = last->m_next;
    TrackEntry* entry = NewEntry(track, animation, loop, last);
    if (!last) {
        SetCurrent(track, entry);
        entry->delay = std::max(0.0f, delay);
        return entry;
    }
    last->m_next = entry;
    if (delay <= 0) {
        float d = last->duration();
        // For a loop this is the end of the pass now playing: duration 1 and track time 2.3 give
        // 3, and a delay of -0.2 makes that 2.8. A one-shot already past its end uses its present
        // time.
        if (d > 0) delay += last->loop ? d * (1 + std::floor(last->trackTime / d)) : std::max(d, last->trackTime);
        else delay += last->trackTime;
    }
    entry->delay = delay;
    return entry;
}

TrackEntry* AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    TrackEntry* entry = SetAnimation(track, &EmptyAnimation(), false);
    // Replaces the duration NewEntry took from the mix table.
    if (entry) entry->mixDuration = mixDuration;
    return entry;
}

TrackEntry* AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    TrackEntry* entry = AddAnimation(track, &EmptyAnimation(), false, delay);
    if (entry) entry->mixDuration = mixDuration;
    return entry;
}

// Interrupt is queued before Start, so listeners hear them in that order. The replaced entry keeps
// its own m_mixingFrom, which lets several unfinished fades form a chain.
void AnimationState::SetCurrent(int track, TrackEntry* entry) {
    TrackEntry* from = m_tracks[size_t(track)];
    m_tracks[size_t(track)] = entry;
    if (from) {
        Queue(Kind::Interrupt, from);
        entry->m_mixingFrom = from;
        from->m_mixingTo = entry;
        entry->m_mixTime = 0;
    }
    Queue(Kind::Start, entry);
}

// Ends an entry and everything it was still fading out, newest first. It leaves m_tracks alone, so
// a current entry must be taken off its track by the caller first, as ClearTrack does.
void AnimationState::EndEntry(TrackEntry* entry) {
    if (!entry) return;
    DropQueued(entry->m_next);
    entry->m_next = nullptr;
    TrackEntry* older = entry->m_mixingFrom;
    entry->m_mixingFrom = nullptr;
    if (entry->m_mixingTo) entry->m_mixingTo->m_mixingFrom = nullptr;
    entry->m_mixingTo = nullptr;
    Queue(Kind::End, entry);
    Dispose(entry);
    EndEntry(older);
}

// Waiting entries never had a Start, so they are discarded without an End.
void AnimationState::DropQueued(TrackEntry* entry) {
    while (entry) {
        TrackEntry* next = entry->m_next;
        entry->m_next = nullptr;
        Dispose(entry);
        entry = next;
    }
}

void AnimationState::Dispose(TrackEntry* entry) { m_disposed.push_back(entry); }

// Stops at once, with no fade, and does not touch the skeleton: bones keep their last pose until
// something else writes them.
void AnimationState::ClearTrack(int track) {
    if (track < 0 || size_t(track) >= m_tracks.size() || !m_tracks[size_t(track)]) return;
    TrackEntry* current = m_tracks[size_t(track)];
    m_tracks[size_t(track)] = nullptr;
    EndEntry(current);
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < int(m_tracks.size()); ++i) ClearTrack(i);
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || size_t(track) >= m_tracks.size()) return nullptr;
    return m_tracks[size_t(track)];
}

const std::string& AnimationState::CurrentName(int track) const {
    static const std::string kNone;
    TrackEntry* e = GetCurrent(track);
    return e ? e->animationName() : kNone;
}

// The event is copied, so the queue holds no pointer into the animation's event list.
void AnimationState::Queue(Kind kind, TrackEntry* entry, const Event* event) {
    m_queue.push_back({kind, entry, event ? *event : Event{}});
}

void AnimationState::Update(float delta) {
    for (size_t i = 0; i < m_tracks.size(); ++i) {
        TrackEntry* current = m_tracks[i];
        if (!current) continue;
        float step = delta * current->timeScale;
        // The part of the step beyond the delay is still played: a delay of 0.1 and a step of 0.25
        // leave 0.15. While a track waits, its fades stand still too.
        if (current->delay > 0) {
            current->delay -= step;
            if (current->delay > 0) continue;
            step = -current->delay;
            current->delay = 0;
        }
        current->trackTime += step;
        bool switched = false;
        // One long step can pass several short entries, hence a loop.
        for (int guard = 0; guard < kMaxSwitchesPerUpdate; ++guard) {
            TrackEntry* next = current->m_next;
            if (!next || current->trackTime < next->delay) break;
            // The previous entry's events and completion up to the hand-over come first.
            float overshoot = current->trackTime - next->delay;
            float reached = current->trackTime;
            // The clock is set back to the hand-over point for this call, so events after it do
            // not fire for the outgoing entry.
            current->trackTime = next->delay;
            CollectEvents(*current);
            current->trackTime = reached;
            current->m_next = nullptr;
            // Converts the excess from the old entry's clock to unscaled time, then to the new
            // one's. An excess of 0.1 at time scale 2 is 0.05 s, which a new entry at scale 1
            // starts with.
            float stateOvershoot = current->timeScale != 0 ? overshoot / current->timeScale : 0;
            next->delay = 0;
            next->trackTime = stateOvershoot * next->timeScale;
            SetCurrent(int(i), next);
            // Has to follow SetCurrent, which resets the mix time to 0.
            next->m_mixTime = stateOvershoot;
            current = next;
            switched = true;
        }
        CollectEvents(*current);
        AdvanceMixes(*current, delta, switched);
    }
}

void AnimationState::AdvanceMixes(TrackEntry& entry, float delta, bool ownMixDone) {
    TrackEntry* to = &entry;
    while (TrackEntry* from = to->m_mixingFrom) {
        // A fade begun in this Update already received its share of the step, so only the older
        // ones in the chain advance.
        if (to != &entry || !ownMixDone) to->m_mixTime += delta;
        from->trackTime += delta * from->timeScale;
        // Moving the mark along with the clock keeps entries that are fading out from firing
        // events.
        from->m_lastTrackTime = from->trackTime;
        to = from;
    }
}

// The first window starts at -1 so that events at time 0 fire. Later windows exclude their lower
// end, so an event on a boundary fires once. If time was set back, nothing fires but the mark
// moves back, and events passed again fire again.
void AnimationState::CollectEvents(TrackEntry& entry) {
    if (!entry.m_eventsStarted) {
        entry.m_eventsStarted = true;
        QueueWindow(entry, -1, entry.trackTime);
    } else if (entry.trackTime > entry.m_lastTrackTime) {
        QueueWindow(entry, entry.m_lastTrackTime, entry.trackTime);
    }
    entry.m_lastTrackTime = entry.trackTime;
}

// Events with from < time <= to in track time (from < 0: from the very start, time 0 included),
// and a completion at the end of each pass crossed.
void AnimationState::QueueWindow(TrackEntry& entry, float from, float to) {
    const Animation& a = *entry.m_animation;
    const float d = a.duration;
    auto fire = [&](float lo, float hi, bool fromStart) {
        for (const Event& e : a.events)
            if ((fromStart ? e.time >= lo : e.time > lo) && e.time <= hi) Queue(Kind::Event, &entry, &e);
    };
    auto complete = [&] { Queue(Kind::Complete, &entry); };
    // Zero-length loops come here as well, which keeps the divisions by d below valid. Completion
    // is reported once per entry, even if its time is later set back.
    if (d <= 0 || !entry.loop) {
        if (from < 0) fire(0, std::min(std::max(to, 0.0f), d), true);
        else if (from < d) fire(from, std::min(to, d), false);
        if (!entry.m_completedOnce && to >= d) {
            entry.m_completedOnce = true;
            complete();
        }
        return;
    }
    const float start = std::max(from, 0.0f);
    long firstLoop = long(std::floor(start / d));
    const long lastLoop = long(std::floor(to / d));
    bool fromStart = from < 0;
    if (lastLoop - firstLoop > kMaxLoopsPerUpdate) {
        firstLoop = lastLoop - kMaxLoopsPerUpdate;
        // The skipped part held the real starting point, so the first pass kept counts as a whole
        // one, including events at time 0.
        fromStart = true;
    }
    // From 0.8 to 2.3 with a duration of 1, this fires (0.8, 1], completes, fires [0, 1],
    // completes, then fires [0, 0.3].
    for (long k = firstLoop; k <= lastLoop; ++k) {
        float lo = k == firstLoop && !fromStart ? start - float(k) * d : 0;
        float hi = k == lastLoop ? to - float(k) * d : d;
        fire(lo, hi, k != firstLoop || fromStart);
        if (k < lastLoop) complete();
    }
}

// Returns each property keyed anywhere in the fade chain to the setup pose. ApplyEntry blends with
// the values it finds, so without this the previous frame's result would feed into the next.
void AnimationState::ResetKeyed(const TrackEntry& entry, Skeleton& skeleton) const {
    for (const TrackEntry* e = &entry; e; e = e->m_mixingFrom) {
        const Animation& a = *e->m_animation;
        for (const BoneTimeline& t : a.bones) {
            Bone& b = skeleton.bones()[size_t(t.bone)];
            const BoneData& d = b.data();
            switch (t.kind) {
                case BoneTimeline::Kind::Rotate: b.rotation = d.rotation; break;
                case BoneTimeline::Kind::Translate: b.x = d.x; b.y = d.y; break;
                case BoneTimeline::Kind::Scale: b.scaleX = d.scaleX; b.scaleY = d.scaleY; break;
            }
        }
        for (const ColorTimeline& t : a.colors) skeleton.slots()[size_t(t.slot)].color = skeleton.data().slots[size_t(t.slot)].color;
        for (const AttachmentTimeline& t : a.attachments)
            ShowAttachment(skeleton.slots()[size_t(t.slot)], skeleton.data().slots[size_t(t.slot)].attachment);
    }
}

// Poses one entry, after the entries it fades out from. Mixing into `to`, a property that
// `to` also keys keeps this entry's full weight (to cross-fades over it); any other property
// fades out with (1 - toMix), back to what lies below.
void AnimationState::ApplyEntry(TrackEntry& entry, Skeleton& skeleton, const TrackEntry* to, float toMix) {
    const float ownMix = MixOf(entry);
    if (entry.m_mixingFrom) ApplyEntry(*entry.m_mixingFrom, skeleton, &entry, ownMix);
    const float base = entry.alpha * ownMix;
    const float time = entry.AnimationTime();
    // With toMix at 0.25 and a base of 1, a property both animations key gets 1 here and the newer
    // entry then covers a quarter of it; one that only this entry keys gets 0.75.
    auto weightOf = [&](std::uint32_t property) {
        return !to || to->m_animation->Keys(property) ? base : base * (1 - toMix);
    };
    const Animation& a = *entry.m_animation;
    for (const BoneTimeline& t : a.bones) {
        float w = weightOf(Animation::BoneProperty(t.bone, t.kind));
        if (w <= 0) continue;
        Bone& b = skeleton.bones()[size_t(t.bone)];
        const BoneData& d = b.data();
        Vec2 v = t.keys.Evaluate(time);
        switch (t.kind) {
            case BoneTimeline::Kind::Rotate: {
                // Rotation keys are offsets from the setup angle, not absolute angles.
                float target = d.rotation + v.x;
                b.rotation = w >= 1 ? target : b.rotation + DeltaAngle(b.rotation, target) * w;
                break;
            }
            case BoneTimeline::Kind::Translate:
                b.x = Lerp(b.x, d.x + v.x, std::min(w, 1.0f));
                b.y = Lerp(b.y, d.y + v.y, std::min(w, 1.0f));
                break;
            case BoneTimeline::Kind::Scale:
                // Scale keys multiply the setup scale: 2 with a key of 1.1 gives 2.2. The weight
                // is capped because alpha may be set above 1.
                b.scaleX = Lerp(b.scaleX, d.scaleX * v.x, std::min(w, 1.0f));
                b.scaleY = Lerp(b.scaleY, d.scaleY * v.y, std::min(w, 1.0f));
                break;
        }
    }
    for (const ColorTimeline& t : a.colors) {
        float w = weightOf(Animation::SlotColorProperty(t.slot));
        if (w <= 0) continue;
        Slot& s = skeleton.slots()[size_t(t.slot)];
        // Unlike bone keys, a colour key is the final value and is not combined with the setup
        // colour.
        s.color = Color::Lerp(s.color, t.Evaluate(time), std::min(w, 1.0f));
    }
    // Attachments cannot blend: they switch once an entry carries at least half the weight.
    for (const AttachmentTimeline& t : a.attachments)
        if (weightOf(Animation::SlotAttachmentProperty(t.slot)) >= 0.5f)
            ShowAttachment(skeleton.slots()[size_t(t.slot)], t.Evaluate(time));
    // Tells SetAnimation that this entry must be faded from and not replaced outright.
    entry.m_applied = true;
}

// Searches from the newest fade to the oldest. In C over B over A, if only B has finished fading
// in, A ends and C goes on fading from B.
void AnimationState::FinishMixes(TrackEntry& entry) {
    for (TrackEntry* to = &entry; TrackEntry* from = to->m_mixingFrom; to = from) {
        if (to->m_mixTime >= to->mixDuration) {
            EndEntry(from);  // unlinks it from `to` and ends the older ones behind it
            return;
        }
    }
}

// Returns whether a track was posed; entries still waiting out their delay are passed over.
bool AnimationState::Apply(Skeleton& skeleton) {
    bool any = false;
    // All tracks are reset before the first is posed. Doing both per track would let a higher
    // track wipe out what a lower one had just written to a shared bone.
    for (TrackEntry* e : m_tracks)
        if (e && e->delay <= 0) ResetKeyed(*e, skeleton);
    for (TrackEntry* e : m_tracks) {
        if (!e || e->delay > 0) continue;
        ApplyEntry(*e, skeleton, nullptr, 0);
        any = true;
    }
    for (TrackEntry* e : m_tracks)
        if (e) FinishMixes(*e);
    return any;
}

void AnimationState::DrainEvents() {
    if (m_draining) return;  // a listener's change is picked up by the drain already running
    m_draining = true;
    // Clears the flag even if a listener throws; otherwise no later drain would run.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_draining};
    while (!m_queue.empty()) {
        // Taken off the queue before the listeners run, since they may add to it by starting or
        // clearing animations.
        Queued q = std::move(m_queue.front());
        m_queue.pop_front();
        TrackEntry& e = *q.entry;
        switch (q.kind) {
            case Kind::Start: e.onStart.Invoke(e); onStart.Invoke(e); break;
            case Kind::Interrupt: e.onInterrupt.Invoke(e); onInterrupt.Invoke(e); break;
            case Kind::End: e.onEnd.Invoke(e); onEnd.Invoke(e); break;
            case Kind::Complete: e.onComplete.Invoke(e); onComplete.Invoke(e); break;
            case Kind::Event: e.onEvent.Invoke(e, q.event); onEvent.Invoke(e, q.event); break;
        }
    }
    // Entries are freed only once the queue is empty and nothing in it can refer to them. A raw
    // TrackEntry pointer kept by a caller ends its life here if the entry has ended.
    for (TrackEntry* dead : m_disposed)
        std::erase_if(m_entries, [dead](const std::unique_ptr<TrackEntry>& e) { return e.get() == dead; });
    m_disposed.clear();
}

Tween TweenTrackAlpha(TrackEntry* entry, float to, float duration, Ease ease) {
    if (!entry) {
        Log::Error("TweenTrackAlpha: no track entry");
        return Tween();
    }
    // The tween may outlive the entry, so it holds a handle: once the entry is gone, reading gives
    // 0 and writing does nothing.
    Handle<TrackEntry> handle = entry->handle();
    return TweenFloat([handle] { TrackEntry* e = handle.Get(); return e ? e->alpha : 0.0f; },
                      [handle](float a) {
                          if (TrackEntry* e = handle.Get()) e->alpha = a;
                      },
                      to, duration, ease);
}

}  // namespace eng
