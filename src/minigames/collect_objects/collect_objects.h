#pragma once

#include "shell/shell.h"

namespace chimewood {

/// Things of six kinds fall from the sky. Each tap on one fills a tenth of its kind's bar, and six full bars win.
class CollectObjectManager : public Component {
public:
    static inline Ref<CollectObjectManager> Instance;

    /// Kind k fills bar k, whose mark shrinks away when it is full.
    List<Sprite> DropList;
    Prefab DropPrefab;
    Clip pop;
    List<Ref<Slider>> Sliders;
    List<Ref<Object>> SliderMark;
    /// Bars filled so far; one more than there are bars once the game has ended.
    int count = 0;

    /// Counts a tap on a thing of that kind.
    void checkProgress(int index);

private:
    void onWake() override { Instance = this; }
    void onStart() override { run(spawnObjects()); }

    Routine spawnObjects();
    void completeBar(int index);
    void win();
};

/// One falling thing.
class DropObjCS : public Component, public AsksForPraise {
public:
    /// In units a second, drawn from `min` to `max`.
    float speed = 0;
    float min = 1;
    float max = 3;
    Ref<SpriteRenderer> sR;
    int objIndex = 0;
    /// Left behind when it is tapped.
    Prefab splash;

    void setSprite(Sprite sp2, int index);

private:
    void onStart() override;
    void onUpdate() override;
    void onPointerDown() override;
};

void buildCollectObjects(Object& root);

}  // namespace chimewood
