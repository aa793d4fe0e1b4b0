#pragma once
// Tween shortcuts on UI widgets: colour and fade of images and texts, fade of a canvas
// group, fill amount, scroll position. They reach a widget through WidgetAccess, which
// finds the usual accessors (`color()` / `SetColor`, or a public `color` field; likewise
// `alpha`, `fillAmount`, `horizontalNormalizedPosition`); a widget with other names
// specialises WidgetAccess.
// Every tween targets the widget: it dies silently with it.
#include "engine/Math.h"
#include "engine/tween/Tweens.h"

namespace engine {

#define QUOBEL_WIDGET_PROPERTY(Type, field, Setter)            \
  template <class W>                                           \
  static Type Get_##field(const W* w) {                        \
    if constexpr (requires { w->field(); }) return w->field(); \
    else return w->field;                                      \
  }                                                            \
  template <class W>                                           \
  static void Set_##field(W* w, const Type& v) {               \
    if constexpr (requires { w->Setter(v); }) w->Setter(v);    \
    else w->field = v;                                         \
  }

template <class Widget>
struct WidgetAccess {
  QUOBEL_WIDGET_PROPERTY(Color, color, SetColor)
  QUOBEL_WIDGET_PROPERTY(float, alpha, SetAlpha)
  QUOBEL_WIDGET_PROPERTY(float, fillAmount, SetFillAmount)
  QUOBEL_WIDGET_PROPERTY(float, horizontalNormalizedPosition, SetHorizontalNormalizedPosition)
};

#undef QUOBEL_WIDGET_PROPERTY

// Colour of an image or text (all four channels).
template <class W>
ValueTween<Color>* DOColor(W* w, Color to, float duration) {
  using A = WidgetAccess<W>;
  return Tweens::On<Color>(
      w, [w] { return A::Get_color(w); }, [w](const Color& c) { A::Set_color(w, c); }, to, duration);
}

// Alpha: of a canvas group (a widget with `alpha`), else of the widget's colour.
template <class W>
ValueTween<float>* DOFade(W* w, float to, float duration) {
  using A = WidgetAccess<W>;
  if constexpr (
      requires { w->alpha(); } || requires { w->alpha; }) {
    return Tweens::On<float>(
        w, [w] { return A::Get_alpha(w); }, [w](const float& a) { A::Set_alpha(w, a); }, to, duration);
  } else {
    return Tweens::On<float>(
        w, [w] { return A::Get_color(w).a; },
        [w](const float& a) {
          Color c = A::Get_color(w);
          c.a = a;
          A::Set_color(w, c);
        },
        to, duration);
  }
}

template <class W>
ValueTween<float>* DOFillAmount(W* w, float to, float duration) {
  using A = WidgetAccess<W>;
  return Tweens::On<float>(
      w, [w] { return A::Get_fillAmount(w); }, [w](const float& v) { A::Set_fillAmount(w, v); }, to, duration);
}

// Horizontal scroll position of a scroll view.
template <class W>
ValueTween<float>* DOHorizontalNormalizedPos(W* w, float to, float duration) {
  using A = WidgetAccess<W>;
  return Tweens::On<float>(
      w, [w] { return A::Get_horizontalNormalizedPosition(w); },
      [w](const float& v) { A::Set_horizontalNormalizedPosition(w, v); }, to, duration);
}

}  // namespace engine
