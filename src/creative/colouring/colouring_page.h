#pragma once

#include "core/data_manager.h"
#include "engine/engine.h"

namespace chimewood {

/// The paper, in the world. A stroke gains points only inside it.
inline constexpr Rect kDrawingBox{{-5, -2.7f}, {5, 3.4f}};

/// What the two colouring pages share: the palette, both ways of painting, the buttons and the saving.
/// Nothing painted is kept, so clearing a page and turning it are both a reload of the scene.
class ColouringPage : public Component {
public:
    static constexpr float kFirstBrushWidth = 0.1f;

    /// The eraser paints white, until a pencil is chosen.
    bool isTapEraser = false;
    /// By colour code. Each has the children "PencilBorder" and, for when it is chosen, "PencilChildImageWhite" and
    /// "ImageBorder".
    List<Ref<Object>> pencilBtns;
    List<Color> colorList;
    /// Follows `colorCount`, the chosen colour code, from the next frame on.
    Color curColor;
    int colorCount = 0;
    bool isFloodFill = false;
    /// Of new strokes, in world units.
    float brush_width = kFirstBrushWidth;
    /// One stroke: an object with a line. It is made under `strokes`.
    Prefab brush;
    Ref<Object> strokes;
    /// The stroke being drawn, and the last point added to any.
    Ref<Line> currentLineRenderer;
    Vec2 lastPos;
    /// The palette, and how far its opening scroll has come.
    Ref<ScrollView> m_ScrollRect;
    float scroll = 0;
    /// Holds the palette and the buttons, which a saved picture leaves out.
    Ref<Object> canvas;

    Color paintColor() const { return isTapEraser ? kWhite : curColor; }

    void paint(int colorCode);
    void eraseBtn();
    void resetBtn();
    /// Writes the screen, without its buttons, to "SomeLevel.png" in the app's data folder.
    void saveBtn();
    void showNext() { turnPage(1); }
    void showPrev() { turnPage(-1); }
    /// Each page sets its own mode when it starts, so these only clear it.
    void switchToFloodFill() { switchMode(true); }
    void switchToDrawing() { switchMode(false); }
    void SetBrushWidth(float new_width);

protected:
    struct Kind {
        bool fills;
        int pageCount;
        /// Where the page number is kept between scenes, and what the log calls it.
        int DataManager::*storedPage;
        const char* pageName;
    };

    explicit ColouringPage(Kind kind) : kind_(kind) {}

    virtual int& pageNumber() = 0;
    virtual void showPage() = 0;

    void onStart() override;

private:
    void onUpdate() override;

    void showPencil(int colorCode, bool chosen);
    void rollPalette();
    void fillUnderPointer();

    void Drawing();
    void CreateBrush();
    static bool IsTouchWithinBounds() { return kDrawingBox.contains(pointer::position()); }
    void PointToMousePos();
    void AddAPoint(Vec2 point) { currentLineRenderer->points.push_back(point); }

    bool canTurn(int step);
    void turnPage(int step);
    void switchMode(bool fills);
    void refreshScene();
    Routine CaptureScreen();
    void showButtons(bool shown);

    Kind kind_;
};

}  // namespace chimewood
