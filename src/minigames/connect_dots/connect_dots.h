#pragma once

#include "core/one_per_scene.h"
#include "shell/shell.h"

namespace chimewood {

/// Shows the run's next dot-to-dot picture. Every picture is a new load of the scene.
class dotImageManagetScript : public OnePerScene<dotImageManagetScript> {
public:
    static constexpr int kPictures = 15;

    /// The pictures count from 1; entry 0 is unused.
    List<Prefab> allImages;
    int whichObj = 0;
    Ref<Object> cloned;
    Ref<Object> BG;
    /// The backdrop of each picture, by name, so that only the one that is shown is loaded.
    List<std::string> sprtBG;

    /// Moves on to the next picture, or from the last to the first.
    void instanPrefab();

private:
    void onStart() override;
};

/// A picture that is a silhouette until a line has been dragged from each of its dots to the next.
class connectDotScript : public OnePerScene<connectDotScript> {
public:
    /// The links made so far.
    int currentDotIndex = 0;
    int totalDots = 0;
    Ref<SpriteRenderer> sprtObj;
    List<Ref<Object>> dotPositions;
    /// A numbered marker, whose first child has the text.
    Prefab dotPrefab;
    /// The dot at which each link starts.
    List<int> connectedDots;
    /// The dot that may be dragged now.
    int whichStartNo = 0;
    /// The markers, which stay put, and the dots, which are dragged.
    List<Ref<Object>> dotStatic;
    List<Ref<Object>> dotGameObj;
    bool isDoneLvl = false;

    bool CanConnect(int dotIndex) const { return dotIndex == currentDotIndex; }
    /// Counts a link. The last one reveals the picture.
    void ConnectNextDot();

private:
    void onStart() override;
    void reveal();
    void redirToSelf();
};

/// A dot that is dragged onto the next one, trailing its line. Its second child marks where a line to it ends.
class DotController : public Component, public AsksForPraise {
public:
    int dotIndex = 0;
    bool isConnected = false;
    Ref<Line> l;
    /// Once its link is made.
    bool isTouchDisabled = false;
    bool isInterectDisabled = false;
    /// Where it rests.
    Vec2 startPsoition;
    Ref<SpriteRenderer> sR;
    /// The far end of its line: during a drag, and when the link is made.
    Vec2 mousePosition;
    Vec2 collideObjPosition;

private:
    void onStart() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    void onContactEnter(Collider& other) override;

    bool isLocked() const { return isTouchDisabled || isInterectDisabled; }
    bool hasTurn() const;
    void goHome();
    void ResetDot();
    void linkTo(const Object& next);
};

void buildConnectDots(Object& root);

}  // namespace chimewood
