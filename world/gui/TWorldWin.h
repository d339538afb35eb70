#pragma once
// The World Time View: the client of its frame. A full redraw (RedrawAll: the
// main window's 30-second timer, the first paint, the commands that hide
// something) reads the home location and the clock and composes the map
// picture without the moving sprites; the plane and the boat are then drawn
// straight onto the screen over it, so wiping one is a copy of the composed
// picture. The home pick captures the mouse and confines the pointer to the
// map until the next left-button release.

#include "base/core/ParameterBlock.h"
#include "base/core/SharedState.h"
#include "base/gui/TBaseWorld.h"
#include "platform/Picture.h"
#include "world/core/BoatMotion.h"
#include "world/core/PlaneMotion.h"
#include "world/core/WorldCommands.h"
#include "world/core/WorldTimeModel.h"
#include "world/gui/WorldDrawing.h"
#include "world/gui/WorldItems.h"
#include "world/gui/WorldPictures.h"

#include <cstdint>
#include <optional>
#include <random>

namespace vantory {
namespace platform {
class FastTimer;
class WindowTimers;
}  // namespace platform

class TWorldWin final : public TBaseWorld {
    Q_DISABLE_COPY_MOVE(TWorldWin)

public:
    // `planeSeed` feeds the plane's random turns.
    explicit TWorldWin(QWidget* parent = nullptr, std::uint32_t planeSeed = std::random_device{}());
    ~TWorldWin() override;

    void SetupWindow() override;
    bool CanClose() override;

    void RedrawAll() override;
    void FastTick() override;
    void StepPlane() override;
    void ShutDown() override;

    static constexpr QSize kComposedSize {640, 380};
    static constexpr QSize kScratchSize {50, 40};

    HomeLocation Home() const { return home_; }
    bool PickingHome() const { return homePick_ == kOpen; }
    // The keyboard's cross-hair during a pick, in the view; none before a key moved it.
    std::optional<QPoint> CrossHair() const {
        return PickingHome() && crossHairPlaced_ ? std::optional<QPoint>(crossHair_) : std::nullopt;
    }
    int PaintCount() const { return paintCount_; }
    const PlaneState& Plane() const { return plane_.State(); }
    const BoatState& Boat() const { return boat_.State(); }
    const platform::Picture& Composed() const { return composed_; }
    // The screen rectangle the pointer is held in while the home is picked.
    QRect PickArea() const;
    // What the last full redraw showed, for the screen reader's items.
    const WorldTimeView& TimeShown() const { return timeShown_; }
    const WorldFonts& Fonts() const { return texts_.fonts; }
    bool GridShown() const { return gridShown_ == kGridShown; }
    bool CitiesShown() const { return citiesShown_ == kCitiesShown; }

protected:
    void PaintScreen(const QRect& area) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool IsClosed() const override { return closed_; }

private:
    static const CommandRow<TWorldWin> kCommands[];

    void HideCities();
    void HideGrid();
    void StopBoat();
    void ShowHelp();
    void StartPlane();
    void StopPlane();
    void StartBoat();
    void SailBoat();
    void ShowCities();
    void ShowGrid();
    void BeginHomePick();
    void ShowHomePrompt();
    void FinishHomePick(QPoint screenPoint);
    // Leaves the pick without storing: capture, confinement, pointer, mode.
    void EndHomePick();
    // Escape or the right button: the pick ends, nothing stored, the prompt wiped.
    void CancelHomePick();
    // The keyboard's cross-hair: the pointer, first put on the home marker.
    void MoveCrossHair(int dx, int dy);
    QRect CrossHairArea() const;
    void DrawCrossHair();
    void WipeCrossHair();
    void ShowCityTip(const QPoint& at, const QPoint& globalAt);
    void DrawCell(const CellDraw& cell);
    void DrawCityNamesNow();
    void CopyComposedToScreen();
    void ReleasePictures();

    platform::Picture composed_;
    platform::Picture scratch_;
    WorldPictures pictures_;
    WorldTexts texts_;
    ParameterBlock parameters_;
    HomeLocation home_;
    int paintCount_ = 0;
    int homePick_ = 0;
    bool crossHairPlaced_ = false;  // the keyboard moved the cross-hair in this pick
    QPoint crossHair_;              // where, in the view
    QRect promptArea_;              // where the pick's prompt was drawn
    WorldTimeView timeShown_;
    QRect savedConfinement_;
    int citiesShown_ = 0;
    int gridShown_ = 0;
    PlaneMotion plane_;
    BoatMotion boat_;
    platform::FastTimer* fastTimer_;
    platform::WindowTimers* timers_;
    bool closed_ = false;
    WorldItems items_ {*this};
    platform::DrawnAccessibility accessibility_ {*this, items_, QAccessible::Client};
};

}  // namespace vantory
