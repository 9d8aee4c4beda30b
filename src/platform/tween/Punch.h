#pragma once
// The shape of a punch: a kick towards the punch vector that swings back and
// forth with decaying strength and comes to rest where it began.
//
// The punch is cut into N segments (see PunchSegments). Segment i lasts
// (i + 1) / (1 + 2 + ... + N) of the duration, so the swings slow down.
// Its strength is |punch|·(1 − i/N); segment 0 goes to +punch, odd segments
// to the opposite side at strength × elasticity, even ones to +punch's side
// at full strength, and the last back to rest. Each segment is eased on its
// own.
#include "platform/math/Vec3.h"
#include "platform/tween/Ease.h"

namespace sf {

// Segments for a vibrato (swings per second) over a duration: at least two,
// the kick and the way back.
int PunchSegments(float vibrato, float duration);

// Offset from the rest value at linear progress t (0..1) of the whole punch.
Vec3 PunchOffset(Vec3 punch, int segments, float elasticity, Ease segmentEase, float t);

}  // namespace sf
