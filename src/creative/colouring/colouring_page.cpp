/*
 * Runs a colouring page from the choice of a pencil to the saved picture. onStart restores the
 * page number and the colour from DataManager and lets the subclass show its page; after that
 * onUpdate turns the held pointer into fills or strokes. The buttons change colour, eraser, width
 * or page in between. Since turning a page reloads the scene, the page number and the colour are
 * written to DataManager beforehand.
 */
#include "creative/colouring/colouring_page.h"

#include "core/core.h"
#include "shell/activity.h"
#include "shell/bar/ui_manager.h"

namespace chimewood {
namespace {

// About a hundred frames for the whole scroll, so its speed follows the frame rate.
constexpr float kScrollPerFrame = 0.01f;
/// A pointer whose squared distance from the last point is less than this has not moved.
constexpr float kLeastMove = 1e-10f;

void playTap() {
    SoundHelperCS::instance->playTapSounds();
}

}  // namespace

void ColouringPage::onStart() {
    const DataManager& data = *DataManager::instance;
    isFloodFill = kind_.fills;
    SoundHelperCS::instance->playBGM();
    // The flag turns true when the opening scroll is done. Until then the palette starts at 0 and
    // cannot be moved by hand.
    if (!data.isFirstTimeScroll) {
        m_ScrollRect->setPosition(0);
        m_ScrollRect->stopMovement();
        m_ScrollRect->interactable = false;
    }
    brush_width = kFirstBrushWidth;
    for (int code = 0; code < pencilBtns.count(); ++code) showPencil(code, false);

    // pageNumber() is a reference to the subclass's field. It must be filled before showPage,
    // which reads it and may set it back to 0, and the two buttons are judged after that.
    pageNumber() = data.*kind_.storedPage;
    colorCount = data.colorCount;
    log::info("userdef val of IsFirstTime{}", platform::services().preferences->getInt("IsFirstTime"));
    log::info(" val of IsFirstTime{}", isFloodFill);
    log::info("{}{}", kind_.pageName, pageNumber());

    showPage();
    canvas->find("BtnNext")->get<Button>()->setInteractable(canTurn(1));
    canvas->find("BtnPrev")->get<Button>()->setInteractable(canTurn(-1));
}

void ColouringPage::onUpdate() {
    curColor = colorList[colorCount];
    // Before the gate: a stroke let go over a button must not be carried on by the next press that begins there.
    if (!pointer::isHeld() || pointer::wasPressed()) currentLineRenderer = nullptr;
    if (DataManager::instance->checkBackTouch()) return;
    rollPalette();
    isFloodFill ? fillUnderPointer() : Drawing();
}

void ColouringPage::rollPalette() {
    // A reference into DataManager, so that setting it below outlasts the scene and the scroll is
    // not repeated after a reload.
    bool& hasRolled = DataManager::instance->isFirstTimeScroll;
    if (hasRolled || scroll >= 1) return;
    scroll += kScrollPerFrame;
    m_ScrollRect->setPosition(scroll);
    log::info("{}", m_ScrollRect->position());
    if (m_ScrollRect->position() >= 1) hasRolled = m_ScrollRect->interactable = true;
}

void ColouringPage::paint(int colorCode) {
    isTapEraser = false;
    DataManager::instance->colorCount = colorCount = colorCode;
    playTap();
    for (int code = 0; code < pencilBtns.count(); ++code) showPencil(code, code == colorCode);
}

void ColouringPage::showPencil(int colorCode, bool chosen) {
    const Object& pencil = *pencilBtns[colorCode];
    SpriteRenderer& resting = *pencil.get<SpriteRenderer>();
    Object& drawnOut = *pencil.find("PencilChildImageWhite");
    resting.color = drawnOut.get<SpriteRenderer>()->color = colorList[colorCode];
    // Switches off the renderer and not the pencil itself, which carries the button and the
    // drawn-out children.
    resting.setEnabled(!chosen);
    pencil.find("PencilBorder")->get<SpriteRenderer>()->setEnabled(!chosen);
    drawnOut.setActive(chosen);
    pencil.find("ImageBorder")->setActive(chosen);
}

void ColouringPage::eraseBtn() {
    playTap();
    isTapEraser = true;
}

void ColouringPage::SetBrushWidth(float new_width) {
    brush_width = new_width;
    log::info("brush_width{}", brush_width);
}

void ColouringPage::fillUnderPointer() {
    if (!pointer::isHeld()) return;
    // The whole colour is replaced, alpha included, which is what makes a part visible that
    // started clear. Where there is no collider, nothing happens.
    if (const Ref<Collider> part = colliderAt(pointer::position())) {
        part->object().get<SpriteRenderer>()->color = paintColor();
    }
}

void ColouringPage::Drawing() {
    // A press starts a stroke wherever it lands; the bounds are tested for the later points. A
    // pointer that leaves the paper and comes back still held goes on with the same line.
    if (pointer::wasPressed()) {
        CreateBrush();
    } else if (currentLineRenderer && IsTouchWithinBounds()) {
        PointToMousePos();
    }
}

void ColouringPage::CreateBrush() {
    currentLineRenderer = instantiate(brush, *strokes).get<Line>();
    currentLineRenderer->width = brush_width;
    // Two equal points, so that the stroke has both its ends before the pointer moves.
    currentLineRenderer->points = {pointer::position(), pointer::position()};
    currentLineRenderer->color = paintColor();
    if (isTapEraser) return;
    log::info("curColorRGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", curColor.r, curColor.g, curColor.b, curColor.a);
}

void ColouringPage::PointToMousePos() {
    const Vec2 point = pointer::position();
    // Compares squares and so needs no root: 1e-10 stands for a distance of 0.00001.
    if (dot(point - lastPos, point - lastPos) < kLeastMove) return;
    AddAPoint(point);
    lastPos = point;
}

void ColouringPage::resetBtn() {
    playTap();
    refreshScene();
}

void ColouringPage::switchMode(bool fills) {
    isFloodFill = fills;
    resetBtn();
}

bool ColouringPage::canTurn(int step) {
    // With five pages, page 4 cannot go forward and page 0 cannot go back.
    return step > 0 ? pageNumber() < kind_.pageCount - 1 : pageNumber() > 0;
}

void ColouringPage::turnPage(int step) {
    playTap();
    if (!canTurn(step)) return;
    // Changed and stored before the reload, because the next onStart reads the number from
    // DataManager.
    pageNumber() += step;
    (*DataManager::instance).*kind_.storedPage = pageNumber();
    askForPraise(action(&ColouringPage::refreshScene));
}

void ColouringPage::refreshScene() {
    scenes::load(scenes::activeName());
}

void ColouringPage::saveBtn() {
    run(CaptureScreen());
}

Routine ColouringPage::CaptureScreen() {
    co_await nextFrame();
    showButtons(false);
    // The screen must be drawn once without the buttons before it is captured.
    co_await endOfFrame();
    const std::string picture = screen::capture();
    // Comes before the check, so that the buttons return even when the capture failed.
    showButtons(true);
    if (picture.empty()) {
        log::error("The picture was not saved: the screen could not be captured");
    } else {
        platform::services().device->saveFile("SomeLevel.png", picture);
    }
}

void ColouringPage::showButtons(bool shown) {
    canvas->alpha = UiManager::instance->object().alpha = shown ? 1 : 0;
}

}  // namespace chimewood
