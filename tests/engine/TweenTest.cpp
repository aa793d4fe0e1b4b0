// Tweens: timing on the engine clock, eases, loops, kills (from inside callbacks too),
// targets and owners that die mid-tween, ids, clocks, and sequences.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WidgetTweens.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Records callback names in the order they run, so tests can check both order and count.
struct Journal {
  std::vector<std::string> calls;
  // The action copies the text but holds a plain pointer to this journal, so the journal must
  // outlive any tween that may still call it.
  Action Note(std::string what) {
    return Action::Lambda(static_cast<Object*>(nullptr), [this, what] { calls.push_back(what); });
  }
  int Count(const std::string& what) const { return static_cast<int>(std::count(calls.begin(), calls.end(), what)); }
};

// A widget with accessor methods, as the UI widgets have.
class FakeImage : public Component {
 public:
  // DOColor and DOFade reach the colour through this getter and SetColor, while DOFillAmount works
  // on the bare field below.
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float fillAmount = 0;  // a plain field works too

 private:
  Color color_{};
};

// Has an alpha field and no colour, so DOFade must change alpha here but the colour's a on
// FakeImage.
class FakeGroup : public Component {
 public:
  float alpha = 1;
};

class TweenTest : public EngineTest {
 protected:
  Transform* NewTransform(const std::string& name = "thing") { return GameObject::Create(name)->transform(); }
  Journal journal_;
};

TEST_F(TweenTest, EasesStartAtZeroAndEndAtOne) {
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    EXPECT_FLOAT_EQ(Evaluate(static_cast<Ease>(e), 0), 0) << e;
    EXPECT_FLOAT_EQ(Evaluate(static_cast<Ease>(e), 1), 1) << e;
  }
  // Out-quad is 1 - (1 - t)^2, so half time gives 1 - 0.25 = 0.75; in-quad is t^2, which gives
  // 0.25.
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
  EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-6);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f);  // overshoots
  Ease parsed{};
  EXPECT_TRUE(ParseEase("InOutBack", parsed));
  EXPECT_EQ(parsed, Ease::InOutBack);
  EXPECT_FALSE(ParseEase("Wobbly", parsed));
}

TEST_F(TweenTest, MoveUsesOutQuadByDefaultAndEndsOnTheValueAtItsTime) {
  Transform* t = NewTransform();
  Handle<Tween> move = DOLocalMove(t, {100, 0, 0}, 1.0f)->OnComplete(journal_.Note("done"));
  RunFor(0.5);
  EXPECT_NEAR(t->localPosition().x, 75, 1.5);  // out-quad at half time
  EXPECT_TRUE(move);
  RunFor(0.49);
  EXPECT_EQ(journal_.Count("done"), 0);
  RunFor(0.02);
  EXPECT_EQ(journal_.Count("done"), 1);
  EXPECT_EQ(t->localPosition(), Vector3(100, 0, 0));
  EXPECT_FALSE(move);  // a completed tween is gone
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ShortcutsReachTheirProperties) {
  GameObject* ui = GameObject::Create("ui", nullptr, true);
  RectTransform* rect = ui->rectTransform();
  Transform* t = NewTransform();
  auto* image = ui->AddComponent<FakeImage>();
  auto* group = ui->AddComponent<FakeGroup>();
  DOScale(t, 2.0f, 0.2f);
  DORotate(t, 350, 0.2f)->SetEase(Ease::Linear);  // the short way: through 0, not through 180
  DOAnchorPos(rect, {10, 20}, 0.2f);
  DOSizeDelta(rect, {300, 40}, 0.2f);
  DOColor(image, {1, 0, 0, 1}, 0.2f);
  DOFillAmount(image, 0.5f, 0.2f);
  DOFade(group, 0, 0.2f);
  RunFor(0.1);
  // Turning from 0 to 350 the short way is -10 degrees, so half time stands near 355. The long way
  // would read about 175.
  EXPECT_GT(t->eulerZ(), 350);
  RunFor(0.2);
  EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
  EXPECT_NEAR(t->eulerZ(), 350, 1e-3);
  EXPECT_EQ(rect->anchoredPosition(), Vector2(10, 20));
  EXPECT_EQ(rect->sizeDelta(), Vector2(300, 40));
  EXPECT_EQ(image->color(), (Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(image->fillAmount, 0.5f);
  EXPECT_FLOAT_EQ(group->alpha, 0);
  DOFade(image, 0.25f, 0.1f);
  RunFor(0.2);
  EXPECT_FLOAT_EQ(image->color().a, 0.25f);
}

TEST_F(TweenTest, StartsAfterItsDelayFromTheValueThenAndRelativeAddsToIt) {
  Transform* t = NewTransform();
  DOLocalMoveX(t, 50, 0.5f)->SetRelative()->SetDelay(1.0f)->OnStart(journal_.Note("start"));
  RunFor(0.5);
  t->SetLocalPosition({10, 0, 0});  // moved by someone else during the delay
  RunFor(0.45);
  EXPECT_EQ(journal_.Count("start"), 0);
  EXPECT_EQ(t->localPosition().x, 10);
  RunFor(1.0);
  EXPECT_EQ(journal_.Count("start"), 1);
  // The start value is read when the delay ends, so the relative 50 is added to 10. Reading it at
  // creation would have ended at 50.
  EXPECT_FLOAT_EQ(t->localPosition().x, 60);
}

TEST_F(TweenTest, ATweenMadeDuringAFrameAdvancesFromTheNextFrame) {
  Transform* t = NewTransform();
  Frame();
  // Duration and frame are equal, so completion must accept elapsed time that just meets the
  // duration; a strict comparison would put the callback off by a frame.
  DOLocalMoveX(t, 1, 1.0f / 60)->SetEase(Ease::Linear)->OnComplete(journal_.Note("done"));
  Frame();  // a whole frame of 1/60 s: done exactly at its end
  EXPECT_EQ(journal_.Count("done"), 1);
}

// One row of the loop table. Zero loops play once, like one loop. A yoyo run rests at its start
// after an even number of passes and at its target after an odd one.
struct LoopCase {
  int loops;
  LoopType type;
  int steps;       // step-complete callbacks after the whole run
  float endValue;  // where the value rests
};

TEST_F(TweenTest, LoopsCountAndRestOnTheRightValue) {
  const LoopCase cases[] = {
      {0, LoopType::Restart, 1, 10}, {1, LoopType::Restart, 1, 10}, {3, LoopType::Restart, 3, 10},
      {2, LoopType::Yoyo, 2, 0},     {3, LoopType::Yoyo, 3, 10},
  };
  for (const LoopCase& c : cases) {
    Journal j;
    // The tween holds references to this value and to the round's journal, so the run below must
    // last until the tween has finished.
    float value = 0;
    Tweens::To<float>(
        DelegateOwner(), [&] { return value; }, [&](const float& v) { value = v; }, 10.0f, 0.5f)
        ->SetLoops(c.loops, c.type)
        ->OnStepComplete(j.Note("step"))
        ->OnComplete(j.Note("complete"));
    RunFor(0.5 * std::max(c.loops, 1) + 0.2);
    EXPECT_EQ(j.Count("step"), c.steps) << c.loops;
    EXPECT_EQ(j.Count("complete"), 1) << c.loops;
    EXPECT_FLOAT_EQ(value, c.endValue) << c.loops;
  }
}

TEST_F(TweenTest, YoyoComesBackAlongTheSameCurve) {
  float value = 0;
  Tweens::To<float>(
      DelegateOwner(), [&] { return value; }, [&](const float& v) { value = v; }, 100.0f, 1.0f)
      ->SetLoops(2, LoopType::Yoyo);
  RunFor(0.5);
  float out = value;
  RunFor(1.0);  // 1.5 s: half way back
  // Out-quad puts the value near 75 after 0.5 s. Playing the same curve backwards gives 75 again
  // at 1.5 s, while easing afresh from 100 to 0 would give 25.
  EXPECT_NEAR(value, out, 2.0f);
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
  float value = 0;
  Handle<Tween> tween = Tweens::To<float>(
                            DelegateOwner(), [&] { return value; }, [&](const float& v) { value = v; }, 1.0f, 0.25f)
                            ->SetLoops(-1)
                            ->OnStepComplete(journal_.Note("step"))
                            ->OnComplete(journal_.Note("complete"));
  // 2.05 s hold eight whole loops of 0.25 s, and the extra 0.05 s keeps the eighth loop end clear
  // of the boundary.
  RunFor(2.05);
  EXPECT_EQ(journal_.Count("step"), 8);
  EXPECT_EQ(journal_.Count("complete"), 0);
  tween->Kill();
  RunFor(1);
  EXPECT_EQ(journal_.Count("step"), 8);
  EXPECT_FALSE(tween);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndRunsTheEndCallbacksOnce) {
  Transform* t = NewTransform();
  Handle<Tween> tween =
      DOLocalMoveY(t, 40, 2.0f)->OnStepComplete(journal_.Note("step"))->OnComplete(journal_.Note("complete"));
  RunFor(0.5);
  // The kill comes a quarter of the way in. It writes the end value and runs the step callback
  // before the complete one, and the run that follows shows that neither comes again.
  tween->Kill(true);
  EXPECT_FLOAT_EQ(t->localPosition().y, 40);
  EXPECT_FALSE(tween);
  RunFor(2);
  EXPECT_EQ(journal_.calls, (std::vector<std::string>{"step", "complete"}));
}

// A tween that kills itself (or is killed) from each of its callbacks.
class SelfKiller : public Component {
 public:
  Handle<Tween> tween;
  int updates = 0, steps = 0, completes = 0;
  bool complete = false;
  void KillOnUpdate() {
    ++updates;
    // Kills once, at the third update; a tween that went on updating would push the count past the
    // 3 the test expects.
    if (updates == 3) tween->Kill(complete);
  }
  void KillOnStep() {
    ++steps;
    // With complete set, this kill finishes the tween from within its step callback, so a step
    // raised again from here would call this method recursively.
    tween->Kill(complete);
  }
  void Completed() { ++completes; }
};

TEST_F(TweenTest, KillingATweenInsideItsOwnCallbacksIsSafe) {
  for (bool complete : {false, true}) {
    auto* host = GameObject::Create("host")->AddComponent<SelfKiller>();
    host->complete = complete;
    float value = 0;
    host->tween = Tweens::To<float>(
                      host, [&] { return value; }, [&](const float& v) { value = v; }, 1.0f, 1.0f)
                      ->OnUpdate(Action::Bind(host, &SelfKiller::KillOnUpdate))
                      ->OnComplete(Action::Bind(host, &SelfKiller::Completed));
    RunFor(2);
    EXPECT_EQ(host->updates, 3);
    EXPECT_EQ(host->completes, complete ? 1 : 0);
    EXPECT_FALSE(host->tween);

    host->tween = Tweens::To<float>(
                      host, [&] { return value; }, [&](const float& v) { value = v; }, 1.0f, 0.1f)
                      ->SetLoops(-1)
                      ->OnStepComplete(Action::Bind(host, &SelfKiller::KillOnStep))
                      ->OnComplete(Action::Bind(host, &SelfKiller::Completed));
    RunFor(1);
    EXPECT_EQ(host->steps, 1);  // completing from inside the step does not step again
    // The counter carries over from the first tween: with complete set, one completion from each
    // makes 2.
    EXPECT_EQ(host->completes, complete ? 2 : 0);
    EXPECT_FALSE(host->tween);
  }
}

TEST_F(TweenTest, ATweenWhoseTargetDiesMidTweenStopsSilently) {
  Transform* t = NewTransform();
  Handle<Tween> tween =
      DOLocalMove(t, {5, 5, 0}, 1.0f)->OnUpdate(journal_.Note("update"))->OnComplete(journal_.Note("complete"));
  RunFor(0.3);
  int updates = journal_.Count("update");
  EXPECT_GT(updates, 0);
  Destroy(t->gameObject());
  EXPECT_TRUE(tween);  // noticed at its next update
  RunFor(1.5);
  EXPECT_FALSE(tween);
  EXPECT_EQ(journal_.Count("update"), updates);
  EXPECT_EQ(journal_.Count("complete"), 0);
  EXPECT_EQ(log_.Count(LogLevel::Warning) + log_.Count(LogLevel::Error), 0);
}

TEST_F(TweenTest, ATweenWhoseOwnerDiesStopsSilentlyAndIsNoLongerCalled) {
  auto* owner = GameObject::Create("owner")->AddComponent<SelfKiller>();
  float value = 0;
  Handle<Tween> tween = Tweens::To<float>(
      owner, [&] { return value; }, [&](const float& v) { value = v; }, 10.0f, 1.0f);
  // Has an empty delegate owner and endless loops, so in this test the link to owner is what must
  // end it.
  Handle<Tween> linked = Tweens::To<float>(
                             DelegateOwner(), [&] { return 0.0f; }, [](const float&) {}, 1.0f, 1.0f)
                             ->SetLoops(-1)
                             ->SetLink(owner);
  RunFor(0.5);
  float seen = value;
  Destroy(owner->gameObject());
  // Without the owner's death the first tween would reach 10 in this second, so an unchanged value
  // shows that its setter was no longer called.
  RunFor(1);
  EXPECT_FALSE(tween);
  EXPECT_FALSE(linked);
  EXPECT_EQ(value, seen);
}

TEST_F(TweenTest, KillByIdOrByTarget) {
  Transform* a = NewTransform("a");
  Transform* b = NewTransform("b");
  Handle<Tween> byTarget = DOScale(a, 3.0f, 1);
  DOScale(b, 3.0f, 1)->SetId(7);
  Handle<Tween> byText = DOLocalMoveX(b, 3.0f, 1)->SetId("slide");
  // The sequence has a's game object as its id, while byTarget has a's transform as its target.
  // The two keys are distinct, so each of the first two kills below finds exactly one tween.
  Handle<Tween> byObject = Tweens::NewSequence()->AppendInterval(1)->SetId(a->gameObject());
  EXPECT_TRUE(Tweens::IsTweening(7));
  EXPECT_EQ(Tweens::Kill(a), 1);  // the transform is the target
  EXPECT_FALSE(byTarget);
  EXPECT_EQ(Tweens::Kill(a->gameObject()), 1);  // the object is the sequence's id
  EXPECT_FALSE(byObject);
  EXPECT_EQ(Tweens::Kill(7, true), 1);
  EXPECT_EQ(b->localScale(), Vector3(3, 3, 3));
  EXPECT_TRUE(byText);
  EXPECT_EQ(Tweens::Kill(99), 0);
  EXPECT_EQ(Tweens::Kill("slide"), 1);
  EXPECT_FALSE(Tweens::IsTweening("slide"));
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsPaused) {
  float game = 0, real = 0;
  Tweens::To<float>(
      DelegateOwner(), [&] { return game; }, [&](const float& v) { game = v; }, 1.0f, 0.5f);
  Tweens::To<float>(
      DelegateOwner(), [&] { return real; }, [&](const float& v) { real = v; }, 1.0f, 0.5f)
      ->SetUpdate(TweenClock::Unscaled);
  // At time scale 0 game time stands still while RunFor goes on passing real time, so just the
  // unscaled tween moves.
  engine().SetTimeScale(0);
  RunFor(1);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 1);
  engine().SetTimeScale(2);
  // 0.3 s at double speed is 0.6 s of game time, enough for the 0.5 s tween.
  RunFor(0.3);
  EXPECT_EQ(game, 1);
}

TEST_F(TweenTest, PausedTweensHoldTheirPlace) {
  float value = 0;
  Handle<Tween> t = Tweens::To<float>(
      DelegateOwner(), [&] { return value; }, [&](const float& v) { value = v; }, 1.0f, 1.0f);
  RunFor(0.5);
  t->Pause();
  float held = value;
  RunFor(1);
  EXPECT_EQ(value, held);
  // A null object must match nothing, not even the live tween made with an empty DelegateOwner().
  EXPECT_FALSE(Tweens::IsTweening(static_cast<const Object*>(nullptr)));
  t->Play();
  RunFor(0.6);
  EXPECT_EQ(value, 1);
}

// The toolbox's repeating interval is a looped dummy tween; its calls fall on loop ends.
struct RepeatCase {
  bool invokeFirst;
  int repeatCount;
  float interval;
  bool withRepeat;
  std::vector<double> repeats;  // seconds at which repeat runs
  std::vector<double> ends;     // seconds at which end runs
};

class Countdown : public Component {
 public:
  int repeatCount = 0;
  bool withRepeat = true;
  std::vector<double> repeats, ends;
  void Repeat() { repeats.push_back(Time::time()); }
  void End() { ends.push_back(Time::time()); }
  // Runs at each loop end and calls End once the count has run out. With repeatCount 3 it repeats
  // at loop ends 1, 2 and 3; the count falls to 0 at the third, where End follows at once. A count
  // of 0 from the start goes straight to End.
  void LoopEnd() {
    if (repeatCount != 0) {
      if (withRepeat) Repeat();
      --repeatCount;
      if (repeatCount > 0) return;
    }
    End();
  }
};

TEST_F(TweenTest, ARepeatingIntervalBuiltOnLoopsCallsAtEveryLoopEnd) {
  const RepeatCase cases[] = {
      {true, 3, 1.0f, true, {0, 1, 2, 3}, {3}},
      {false, 1, 0.4f, false, {}, {0.4}},
      {false, 0, 2.0f, true, {}, {2}},
  };
  for (const RepeatCase& c : cases) {
    auto* host = GameObject::Create("countdown")->AddComponent<Countdown>();
    host->repeatCount = c.repeatCount;
    host->withRepeat = c.withRepeat;
    // The engine clock runs on from one case to the next, so the recorded times are compared
    // relative to this moment.
    double t0 = Time::time();
    if (c.withRepeat && c.invokeFirst) host->Repeat();
    float a = 0;
    // The tween goes from 0 to 0, so its value does nothing and its loops serve as a timer.
    Tweens::To<float>(
        host, [&a] { return a; }, [&a](const float& v) { a = v; }, 0.0f, c.interval)
        ->SetLoops(c.repeatCount)
        ->OnStepComplete(Action::Bind(host, &Countdown::LoopEnd));
    RunFor(c.interval * (std::max(c.repeatCount, 1) + 2));
    ASSERT_EQ(host->repeats.size(), c.repeats.size()) << c.repeatCount;
    for (std::size_t i = 0; i < c.repeats.size(); ++i) EXPECT_NEAR(host->repeats[i] - t0, c.repeats[i], 0.02) << i;
    ASSERT_EQ(host->ends.size(), c.ends.size()) << c.repeatCount;
    for (std::size_t i = 0; i < c.ends.size(); ++i) EXPECT_NEAR(host->ends[i] - t0, c.ends[i], 0.02) << i;
    Destroy(host->gameObject());
  }
}

TEST_F(TweenTest, SequencesPlaceAppendJoinInsertIntervalsAndCallbacksOnOneTimeline) {
  Transform* t = NewTransform();
  float other = 0;
  Sequence* s = Tweens::NewSequence();
  // The first slide fills 0 to 0.5 s and the joined tween starts with it. The jump takes no time
  // at 0.5 s, the interval lasts until 1.0 s and the second slide until 1.5 s. The joined tween
  // and the inserted callback add no length, since both fall inside the first slide.
  s->Append(DOLocalMoveX(t, -1100, 0.5f)->SetRelative()->SetEase(Ease::Linear)->OnComplete(journal_.Note("slide1")))
      ->Join(Tweens::To<float>(
                 DelegateOwner(), [&] { return other; }, [&](const float& v) { other = v; }, 1.0f, 0.25f)
                 ->OnComplete(journal_.Note("joined")))
      ->Append(DOLocalMoveX(t, 2200, 0)->SetRelative()->OnComplete(journal_.Note("jump")))
      ->AppendCallback(journal_.Note("next step"))
      ->AppendInterval(0.5f)
      ->Append(DOLocalMoveX(t, -1100, 0.5f)->SetRelative()->OnComplete(journal_.Note("slide2")))
      ->InsertCallback(0.1f, journal_.Note("at 0.1"))
      ->OnComplete(journal_.Note("sequence"));
  EXPECT_FLOAT_EQ(s->Duration(), 1.5f);
  EXPECT_EQ(Tweens::ActiveCount(), 1);  // the parts belong to the sequence
  RunFor(0.3);
  // Callbacks follow the timeline, not the order of the calls that built it: the one inserted
  // last, at 0.1 s, comes first.
  EXPECT_EQ(journal_.calls, (std::vector<std::string>{"at 0.1", "joined"}));
  EXPECT_NEAR(t->localPosition().x, -1100 * 0.3 / 0.5, 20);
  RunFor(0.3);
  EXPECT_EQ(journal_.calls, (std::vector<std::string>{"at 0.1", "joined", "slide1", "jump", "next step"}));
  EXPECT_FLOAT_EQ(t->localPosition().x, 1100);  // -1100, then +2200 at once
  RunFor(1.0);
  EXPECT_EQ(journal_.calls.back(), "sequence");
  EXPECT_EQ(journal_.Count("slide2"), 1);
  // Each relative move starts from where the one before left off: -1100 + 2200 - 1100 = 0.
  EXPECT_FLOAT_EQ(t->localPosition().x, 0);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ARestartLoopedSequenceReplaysFromItsStartValues) {
  // The guide hand: jump to the start, wait, move to the end, over and over.
  Transform* hand = NewTransform("hand");
  hand->SetLocalPosition({7, 7, 0});
  Sequence* s = Tweens::NewSequence();
  s->Append(DOLocalMove(hand, {0, 0, 0}, 0))
      ->AppendInterval(0.3f)
      ->Append(DOLocalMove(hand, {100, 0, 0}, 1.7f)->SetEase(Ease::Linear))
      ->SetLoops(-1)
      ->OnStepComplete(journal_.Note("loop"));
  RunFor(2.0 + 0.3 + 0.85 + 0.01);  // one loop, the wait, half the move
  EXPECT_EQ(journal_.Count("loop"), 1);
  // A loop lasts 0.3 + 1.7 = 2.0 s, so 3.16 s is 1.16 s into the second one. The move has then run
  // 0.86 of its 1.7 s, about half of the way to 100.
  EXPECT_NEAR(hand->localPosition().x, 50, 2);
  // This reaches 4.16 s, which is 0.16 s into the third loop and still inside its 0.3 s wait.
  RunFor(1.0);
  EXPECT_EQ(journal_.Count("loop"), 2);
  EXPECT_NEAR(hand->localPosition().x, 0, 1e-3);  // back at the start, waiting
}

TEST_F(TweenTest, AYoyoSequencePlaysBackwards) {
  Transform* t = NewTransform();
  Tweens::NewSequence()->Append(DOLocalMoveX(t, 10, 1)->SetEase(Ease::Linear))->SetLoops(2, LoopType::Yoyo);
  // 1.5 s is half a second into the way back, at 5 on the linear path; the two passes end at 2 s.
  RunFor(1.5);
  EXPECT_NEAR(t->localPosition().x, 5, 0.3);
  RunFor(0.6);
  EXPECT_FLOAT_EQ(t->localPosition().x, 0);
}

TEST_F(TweenTest, KillingASequenceFromInsideAPartStopsEverything) {
  Transform* t = NewTransform();
  Handle<Sequence> seq = Tweens::NewSequence();
  auto* killer = GameObject::Create("killer")->AddComponent<SelfKiller>();
  killer->tween = seq.Get();
  // The part's completion kills the whole sequence through killer->tween with complete false, so
  // nothing jumps to its end and the later parts never begin.
  seq->Append(DOLocalMoveX(t, 10, 0.2f)->OnComplete(Action::Bind(killer, &SelfKiller::KillOnStep)))
      ->AppendCallback(journal_.Note("after"))
      ->Append(DOLocalMoveY(t, 10, 0.2f));
  RunFor(1);
  EXPECT_FALSE(seq);
  EXPECT_EQ(killer->steps, 1);
  EXPECT_EQ(journal_.Count("after"), 0);
  EXPECT_EQ(t->localPosition().y, 0);
}

TEST_F(TweenTest, APartWhoseTargetDiesIsSkippedAndTheSequenceGoesOn) {
  Transform* a = NewTransform("a");
  Transform* b = NewTransform("b");
  Tweens::NewSequence()
      ->Append(DOLocalMoveX(a, 10, 0.5f))
      ->Join(DOLocalMoveX(b, 10, 0.5f))
      ->OnComplete(journal_.Note("done"));
  RunFor(0.2);
  // The first target goes away at 0.2 s while b's joined move still has 0.3 s to run, so the
  // sequence must keep its timeline and complete for b.
  Destroy(a->gameObject());
  RunFor(0.5);
  EXPECT_EQ(journal_.Count("done"), 1);
  EXPECT_FLOAT_EQ(b->localPosition().x, 10);
}

TEST_F(TweenTest, ASequenceRefusesAdditionsOnceStarted) {
  Transform* t = NewTransform();
  Sequence* s = Tweens::NewSequence()->AppendInterval(1);
  Handle<Sequence> seq = s;
  RunFor(0.1);
  // The sequence lasts 1 s, so at 0.1 s it has started but not ended, and the refusal below comes
  // from its having started.
  Handle<Tween> late = DOLocalMoveX(t, 5, 0.2f);
  seq->Append(late.Get());
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "cannot add to a sequence that has started"));
  RunFor(0.3);
  EXPECT_FLOAT_EQ(t->localPosition().x, 5);  // it ran on its own
}

TEST_F(TweenTest, ANullTargetGivesADeadTweenThatStillChains) {
  Handle<Tween> t =
      DOScale(static_cast<Transform*>(nullptr), 2.0f, 1)->SetEase(Ease::Linear)->OnComplete(journal_.Note("x"));
  // The shortcut returned something the chained calls could work on, yet the handle reads false
  // and the callback never runs.
  EXPECT_FALSE(t);
  RunFor(2);
  EXPECT_TRUE(journal_.calls.empty());
}

}  // namespace
