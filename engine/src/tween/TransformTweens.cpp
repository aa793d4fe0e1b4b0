/*
 * Builds tweens for the position, size, scale and rotation of a transform. Each is a getter and a
 * setter bound to the transform's pointer and handed to Tweens::On with the end value and
 * duration. The rotation tweens also install a resolver that picks the end angle once the start
 * angle is known, so that they turn the short way.
 */
#include "engine/tween/TransformTweens.h"

#include <cmath>

#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// The end angle closest to `start` that shows `end`.
float ShortestEnd(const float& start, const float& end) {
  // fmod keeps the sign of its first argument, so the difference lies between -360 and 360 and one
  // correction is enough. From 350 to 10 it is -340, which becomes 20, and the end is 370. A turn
  // from 0 to 360 gives 0, so nothing moves.
  float delta = std::fmod(end - start, 360.0f);
  if (delta > 180) delta -= 360;
  if (delta < -180) delta += 360;
  return start + delta;
}

}  // namespace

ValueTween<Vector3>* DOMove(Transform* t, Vector3 to, float duration) {
  return Tweens::On<Vector3>(
      t, [t] { return t->position(); }, [t](const Vector3& v) { t->SetPosition(v); }, to, duration);
}
ValueTween<Vector3>* DOLocalMove(Transform* t, Vector3 to, float duration) {
  return Tweens::On<Vector3>(
      t, [t] { return t->localPosition(); }, [t](const Vector3& v) { t->SetLocalPosition(v); }, to, duration);
}
ValueTween<float>* DOLocalMoveX(Transform* t, float to, float duration) {
  return Tweens::On<float>(
      t, [t] { return t->localPosition().x; },
      [t](const float& x) {
        // The vector is read afresh on each write and only x is replaced, so a tween on y can run
        // at the same time without being overwritten.
        Vector3 p = t->localPosition();
        p.x = x;
        t->SetLocalPosition(p);
      },
      to, duration);
}
ValueTween<float>* DOLocalMoveY(Transform* t, float to, float duration) {
  return Tweens::On<float>(
      t, [t] { return t->localPosition().y; },
      [t](const float& y) {
        // As with x, the other two coordinates keep whatever they hold at this moment.
        Vector3 p = t->localPosition();
        p.y = y;
        t->SetLocalPosition(p);
      },
      to, duration);
}
ValueTween<Vector2>* DOAnchorPos(RectTransform* t, Vector2 to, float duration) {
  return Tweens::On<Vector2>(
      t, [t] { return t->anchoredPosition(); }, [t](const Vector2& v) { t->SetAnchoredPosition(v); }, to, duration);
}
ValueTween<Vector2>* DOSizeDelta(RectTransform* t, Vector2 to, float duration) {
  return Tweens::On<Vector2>(
      t, [t] { return t->sizeDelta(); }, [t](const Vector2& v) { t->SetSizeDelta(v); }, to, duration);
}
ValueTween<Vector3>* DOScale(Transform* t, Vector3 to, float duration) {
  return Tweens::On<Vector3>(
      t, [t] { return t->localScale(); }, [t](const Vector3& v) { t->SetLocalScale(v); }, to, duration);
}
ValueTween<Vector3>* DOScale(Transform* t, float to, float duration) {
  return DOScale(t, Vector3{to, to, to}, duration);
}
ValueTween<float>* DORotate(Transform* t, float z, float duration) {
  auto* tween = Tweens::On<float>(
      t, [t] { return t->eulerZ(); }, [t](const float& v) { t->SetEulerZ(v); }, z, duration);
  // The resolved end may lie outside 0 to 360, such as 370, so the setter has to accept such
  // angles.
  tween->SetEndResolver(ShortestEnd);
  return tween;
}
ValueTween<float>* DOLocalRotate(Transform* t, float z, float duration) {
  auto* tween = Tweens::On<float>(
      t, [t] { return t->localEulerZ(); }, [t](const float& v) { t->SetLocalEulerZ(v); }, z, duration);
  tween->SetEndResolver(ShortestEnd);
  return tween;
}

}  // namespace engine
