#pragma once
// Outline metrics shared by the outlines, the block layout and the pointer handling.

#include "app/core/StaticTables.h"

constexpr int kShapeCorner = 3;          // outer rounded corners
constexpr int kShapeInnerCorner = 2;     // corners inside a mouth
constexpr int kShapeNotchDepth = NotchMetrics::kDepth;     // notch depth, bump height, overlap of stacked blocks
constexpr int kShapeNotchStart = NotchMetrics::kStart;    // x where the notch begins
constexpr int kShapeNotchInnerLeft = NotchMetrics::kBottomLeftX; // lower left corner of the notch
constexpr int kShapeNotchInnerRight = NotchMetrics::kBottomRightX;
constexpr int kShapeNotchEnd = NotchMetrics::kTopRightX;
constexpr int kShapeMouthInset = 15;     // a C block's arm: mouths start here
constexpr int kShapeBottomBar = 16;      // bar below the last mouth
constexpr int kShapeDivider = 18;        // bar between the two mouths of an if-else
constexpr int kShapeEmptyMouth = NotchMetrics::kEmptyMouthHeight; // empty and least mouth height
constexpr int kShapeArmRight = 80;       // right end of the bars below and between mouths

// Icons drawn from pixel pictures are enlarged by 1 + this factor.
constexpr float kBlockScaleStep = 0.25f;
