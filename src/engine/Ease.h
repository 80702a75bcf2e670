#pragma once

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InBack, OutBack, OutBounce, OutElastic, InOutSine };

// Maps linear progress 0..1 onto the curve.
float Evaluate(Ease ease, float t);

}  // namespace engine
