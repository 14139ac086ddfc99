#pragma once

#include "core/one_per_scene.h"
#include "shell/shell.h"

namespace chimewood {

/// Shows one variant of the instrument that routing chose, and swaps it when a variant button is pressed.
class AllInstrumentController : public OnePerScene<AllInstrumentController> {
public:
    /// The values of `instruType`.
    static constexpr int kPiano = 1, kDrum = 2, kFlute = 3, kGuitar = 4, kSaxophone = 5, kXylophone = 6, kHarp = 7;

    int instruType = 0;
    /// The variant, from 0 to 2.
    int instruNo = 0;
    /// What each variant button stands on: in a column for the harp, and otherwise in a row.
    List<Ref<SpriteRenderer>> sprtInstruChangeBtn;
    List<Ref<Object>> listInstruBtn;
    List<Vec2> sprtInstruBtnPosVerticle;
    List<Vec2> sprtInstruBtnPosHorizontal;
    /// The faces of the variant buttons.
    List<Sprite> sprtBtnDrum, sprtBtnFlute, sprtBtnGuitar, sprtBtnHarp, sprtBtnPiano, sprtBtnSaxophone,
        sprtBtnXylophone;
    Prefab prefabDrum;
    List<Prefab> prefabFlute, prefabGuitar, prefabHarp, prefabPiano, prefabSaxophone, prefabXylophone;
    List<Ref<Object>> listSubInstrumentLocks;
    /// The instrument that is shown, and the wobble of its button.
    Ref<Object> clone;
    Tween seq;

    /// Dresses and places the variant buttons for `instruType`.
    void changeInstrumentNo();
    /// Shows variant `instruNo` in place of the one shown.
    void changeInstrumentPrefab();

private:
    void onStart() override;

    bool hasKnownType() const { return instruType >= kPiano && instruType <= kHarp; }
    const List<Sprite>& faces() const;
    const Prefab& variant() const;
};

/// On each variant button.
class InstuMainButtonController : public Component {
public:
    int indexNo = 0;

    void instrumentNo(int btnNo);
};

void buildMusicalInstrument(Object& root);

}  // namespace chimewood
