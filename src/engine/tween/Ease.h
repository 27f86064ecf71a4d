#pragma once

namespace engine {

/// The standard easing curves a tween can follow. `Unset` stands for the tween manager's default.
enum class Ease {
  Unset,
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// Eased progress for linear progress `t` in [0, 1]; 0 maps to 0 and 1 to 1 for every curve.
/// `Unset` is treated as `OutQuad`, the tween library's customary default.
float EaseValue(Ease ease, float t);

/// The curve's name as written in code ("OutQuart"), for logs and test names.
const char* EaseName(Ease ease);

}  // namespace engine
