#pragma once
// Tween shortcuts on transforms. Each tween targets the transform, so it dies silently
// when the transform's object is destroyed, and Tweens::Kill(transform) kills it.
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/tween/ValueTween.h"

namespace engine {

// World position.
ValueTween<Vector3>* DOMove(Transform* target, Vector3 to, float duration);
// Position relative to the parent.
ValueTween<Vector3>* DOLocalMove(Transform* target, Vector3 to, float duration);
ValueTween<float>* DOLocalMoveX(Transform* target, float to, float duration);
ValueTween<float>* DOLocalMoveY(Transform* target, float to, float duration);
// Anchored position and size of a UI rectangle.
ValueTween<Vector2>* DOAnchorPos(RectTransform* target, Vector2 to, float duration);
ValueTween<Vector2>* DOSizeDelta(RectTransform* target, Vector2 to, float duration);
// Local scale; the float form scales all three axes alike.
ValueTween<Vector3>* DOScale(Transform* target, Vector3 to, float duration);
ValueTween<Vector3>* DOScale(Transform* target, float to, float duration);
// Rotation about z in degrees (world or local), the short way round unless relative.
ValueTween<float>* DORotate(Transform* target, float z, float duration);
ValueTween<float>* DOLocalRotate(Transform* target, float z, float duration);

}  // namespace engine
