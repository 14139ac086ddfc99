#pragma once

#include <optional>

#include "engine/engine.h"

namespace chimewood {

/// The cover that is rubbed away. Its object has a sprite renderer and a collider, and its strokes become its siblings.
class ScratchSpriteCS : public Component {
public:
    Prefab LinePrefab;
    /// The latest stroke, and all those of this question.
    Ref<chimewood::Line> Line;
    List<Ref<Object>> lines;
    /// A stroke is being drawn.
    bool isTouched = false;
    /// The length of this question's strokes, and the length past which the whole cover goes.
    float distance = 0;
    float distanceThreshold = 150;
    bool scratchDone = false;
    List<Sprite> listScratchSprites;
    /// None until the stroke has a point.
    std::optional<Vec2> lastPos;
    /// The scratching sound has started within the last second.
    bool playSound = false;

    /// Lays a new, whole cover.
    void ResetLines();
    /// From 0 to 255.
    void SetOpacity(float opacity);

private:
    void onStart() override { pickCover(); }
    void onPointerDown() override { beginStroke(); }
    void onPointerOver() override;
    void onPointerUp() override { onPointerExit(); }
    void onPointerExit() override;

    void pickCover();
    void beginStroke();
    void extendStroke(Vec2 to);
    void endStroke();
    void playScratching();
};

}  // namespace chimewood
