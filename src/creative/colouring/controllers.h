#pragma once

#include "creative/colouring/colouring_page.h"

namespace chimewood {

/// The tap-to-fill page: each part that the held pointer passes over takes the chosen colour.
class paintBucketTest : public ColouringPage {
public:
    paintBucketTest();

    /// By page number. A page is given its parts only when it is shown, so that the others cost nothing.
    List<Ref<SpriteRenderer>> colorImagesMain;
    int whichPage = 0;
    /// Each page's outline, and where it belongs. The object "Border" shows the current one above the parts.
    List<Ref<SpriteRenderer>> borderSprite;
    Sprite sprtBorder;
    List<Ref<Object>> borderPosition;

private:
    int& pageNumber() override { return whichPage; }
    void showPage() override;
    void ResetRect();
    void ShowColorImg();
};

/// The free-hand page: strokes between a plain ground and a line drawing.
class paintFreeHand : public ColouringPage {
public:
    paintFreeHand();

    /// The ground and the outline, and their sprites by page number.
    Ref<SpriteRenderer> White;
    Ref<SpriteRenderer> Stroke;
    List<Sprite> colorImagesMain;
    List<Sprite> colorImagesStroke;
    int whichColorFreeHand = 0;
    /// The panel "SlideSection" is open, with the slider for the brush's width.
    bool btnSizeSelected = false;
    Ref<Slider> mySlider;

    void brushSizeBtn();

private:
    void onStart() override;
    int& pageNumber() override { return whichColorFreeHand; }
    void showPage() override { ChangeSprites(); }
    void ChangeSprites();
    void showSizePanel(bool open);
};

}  // namespace chimewood
