#include "world/gui/TWorldWin.h"

#include "base/core/CommandIds.h"
#include "base/core/ParameterFile.h"
#include "base/gui/WorkingWindowClose.h"
#include "platform/AccessibleEvents.h"
#include "platform/FastTimer.h"
#include "platform/HelpViewer.h"
#include "platform/MessageBox.h"
#include "platform/OwnedDialog.h"
#include "platform/Pointer.h"
#include "platform/WindowTimers.h"
#include "world/core/CityTable.h"
#include "world/core/WorldCommands.h"
#include "world/gui/CityTimes.h"

#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <algorithm>

namespace vantory {
namespace {

constexpr int kMarginLeftRight = 25;
constexpr int kMarginBottom = 50;
// homeX = px - left - 35 and homeY = py - top - 10 centre the marker on the pointer.
constexpr int kPickDx = 35;
constexpr int kPickDy = 10;
// The keyboard's cross-hair moves a pixel, or an hour column with Shift.
constexpr int kHourStep = 24;

const char kNoFastTimer[] =
    "multi media failure - unable to create a fast precision timer. It is possible this machine may not be fast "
    "enough to run this window... Everything will work except for the plane flying.";

QColor Aqua() { return QColor(kWorldAqua.red, kWorldAqua.green, kWorldAqua.blue); }

}  // namespace

const CommandRow<TWorldWin> TWorldWin::kCommands[] = {
    {cmd::kShutDownWindow, &TWorldWin::ShutDown, "Esc; Ctrl+W"},
    {cmd::kMoreInformation, &TWorldWin::ShowHelp, "F1"},
    {cmd::kStartPlane, &TWorldWin::StartPlane, "P"},
    {cmd::kStopPlane, &TWorldWin::StopPlane, "Shift+P"},
    {cmd::kShowCities, &TWorldWin::ShowCities, "C"},
    {cmd::kHideCities, &TWorldWin::HideCities, "Shift+C"},
    {cmd::kShowGrid, &TWorldWin::ShowGrid, "G"},
    {cmd::kHideGrid, &TWorldWin::HideGrid, "Shift+G"},
    {cmd::kStartBoat, &TWorldWin::StartBoat, "B"},
    {cmd::kStopBoat, &TWorldWin::StopBoat, "Shift+B"},
    {cmd::kSetHome, &TWorldWin::BeginHomePick, "H"},
};

TWorldWin::TWorldWin(QWidget* parent, std::uint32_t planeSeed)
    : TBaseWorld(parent),
      plane_(planeSeed),
      fastTimer_(new platform::FastTimer(this, [this] { FastTick(); })),
      timers_(new platform::WindowTimers(this, [this](int id) {
          if (id == kBoatTimer) SailBoat();
      })) {
    SetCommands(this, kCommands);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("World Time View"));
    setAccessibleDescription(QStringLiteral(
        "The map, its hour scale and the city names are approximate; each city's item gives its exact local time."));
}

TWorldWin::~TWorldWin() {
    closed_ = true;  // nothing is told any more
    EndHomePick();
    fastTimer_->Stop();
    timers_->StopAll();
}

void TWorldWin::SetupWindow() {
    composed_ = platform::Picture(kComposedSize.width(), kComposedSize.height());
    scratch_ = platform::Picture(kScratchSize.width(), kScratchSize.height());
    pictures_ = WorldPictures::Load();
    savedConfinement_ = platform::PointerConfinement();
    citiesShown_ = 0;
    gridShown_ = 0;
    homePick_ = 0;
    paintCount_ = 0;
    State().worldOpen = kOpen;
    home_ = HomeLocation {};
}

void TWorldWin::HideCities() {
    citiesShown_ = 0;
    RedrawAll();
}

void TWorldWin::HideGrid() {
    if (GridShown()) accessibility_.ItemsRemoved({WorldItems::kZoneGrid});
    gridShown_ = 0;
    RedrawAll();
}

void TWorldWin::StopBoat() { boat_.Stop(); }

void TWorldWin::ShowHelp() {
    platform::HelpViewer::ShowContext(this, platform::HelpViewer::kHelpFileName, kWorldHelpContext);
}

void TWorldWin::RedrawAll() {
    if (composed_.IsNull()) return;
    // A file too short for a whole block is not read at all.
    if (const std::optional<ParameterBlock> block = ReadParameters()) {
        parameters_ = *block;
        home_ = BringIntoPickRange({block->homeX, block->homeY});
    }
    timeShown_ = ComputeWorldTime(home_.x, Now());
    ComposeWorld(composed_, scratch_, timeShown_, home_, pictures_, texts_);
    if (gridShown_ == kGridShown) ShowGrid();
    if (citiesShown_ == kCitiesShown) DrawCityNamesNow();
    if (boat_.State().sailing) SailBoat();
    if (plane_.State().flying) StepPlane();
    CopyComposedToScreen();
    accessibility_.NamesChanged(items_.ChangedTexts());
}

void TWorldWin::PaintScreen(const QRect& area) {
    ++paintCount_;
    if (composed_.IsNull()) {
        FillScreen(area, platform::SystemColourValue(platform::SystemColour::ButtonFace));
        return;
    }
    if (paintCount_ == 1) {
        RedrawAll();
        return;
    }
    CopyComposedToScreen();
    if (plane_.State().flying) StepPlane();
    if (citiesShown_ == kCitiesShown) DrawCityNamesNow();
}

// The 620 x 345 picture; rows and columns of a larger client get the button
// face. A pending home pick keeps its prompt.
void TWorldWin::CopyComposedToScreen() {
    CopyToScreen(composed_, QRect(QPoint(0, 0), QSize(kViewWidth, kViewHeight)), QPoint(0, 0));
    const QColor face = platform::SystemColourValue(platform::SystemColour::ButtonFace);
    if (width() > kViewWidth) FillScreen(QRect(kViewWidth, 0, width() - kViewWidth, height()), face);
    if (height() > kViewHeight) FillScreen(QRect(0, kViewHeight, width(), height() - kViewHeight), face);
    if (PickingHome()) {
        ShowHomePrompt();
        DrawCrossHair();
    }
}

void TWorldWin::ShowCities() {
    citiesShown_ = kCitiesShown;
    if (!composed_.IsNull()) DrawCityNamesNow();
}

void TWorldWin::DrawCityNamesNow() {
    DrawCityNames(composed_, texts_, [this](const QRect& box) { CopyToScreen(composed_, box, box.topLeft()); });
}

void TWorldWin::ShowGrid() {
    const bool wasShown = GridShown();
    gridShown_ = kGridShown;
    if (!wasShown) accessibility_.ItemsAdded({WorldItems::kZoneGrid});
    if (composed_.IsNull()) return;
    const QRect drawn = DrawZoneGrid(composed_, texts_);
    CopyToScreen(composed_, drawn, drawn.topLeft());
}

void TWorldWin::DrawCell(const CellDraw& cell) {
    if (scratch_.IsNull()) return;
    const QRect area = ComposeCell(composed_, cell, pictures_, scratch_);
    CopyToScreen(scratch_, area, QPoint(cell.viewX, cell.viewY));
}

void TWorldWin::FastTick() { StepPlane(); }

void TWorldWin::StepPlane() {
    if (const std::optional<CellDraw> cell = plane_.Step()) DrawCell(*cell);
}

void TWorldWin::StartPlane() {
    if (!fastTimer_->IsActive() && !fastTimer_->Start(platform::FastTimer::kDefaultPeriodMs)) {
        platform::ClosingGuard guard(this);
        platform::ShowMessage(this, QString::fromLatin1(kNoFastTimer), QStringLiteral(" SORRY "),
                              platform::MessageIcon::Information);
        if (guard.Closing()) return;
    }
    // Without the fast timer the plane moves one step per paint or redraw.
    plane_.Start();
}

void TWorldWin::StopPlane() {
    fastTimer_->Stop();
    if (const std::optional<CellDraw> cell = plane_.Stop()) DrawCell(*cell);
}

void TWorldWin::StartBoat() {
    // A boat whose stop is still pending is wiped before it sets out again.
    const BoatState& b = boat_.State();
    if (b.sailing && b.heading == VehicleHeading::StopRequested)
        DrawCell({b.x + kMapLeft, b.y, kBoatCell, std::nullopt});
    if (boat_.Start()) timers_->Start(kBoatTimer, kBoatPeriodMs);
}

void TWorldWin::SailBoat() {
    const BoatStep step = boat_.Step();
    if (step.draw) DrawCell(*step.draw);
    if (step.killTimer) timers_->Stop(kBoatTimer);
}

QRect TWorldWin::PickArea() const {
    const QRect view(mapToGlobal(QPoint(0, 0)), QSize(std::min(width(), kViewWidth), std::min(height(), kViewHeight)));
    return view.adjusted(kMarginLeftRight, 0, -kMarginLeftRight, -kMarginBottom);
}

// Straight onto the screen, not into the composed picture.
void TWorldWin::ShowHomePrompt() {
    promptArea_ = texts_.Draw(Screen(), kHomePromptAt, QString::fromLatin1(kHomePrompt), texts_.fonts.prompt, Aqua());
    ScreenChanged(promptArea_);
}

void TWorldWin::BeginHomePick() {
    if (composed_.IsNull()) return;
    ShowHomePrompt();
    platform::ConfinePointer(PickArea());
    homePick_ = kOpen;
    platform::CaptureMouse(*this);
    platform::SetPointerShape(*this, platform::PointerShape::CrossHair);
    crossHairPlaced_ = false;
    accessibility_.ItemsAdded({WorldItems::kHomePick});
    accessibility_.FocusMoved();
}

void TWorldWin::EndHomePick() {
    if (homePick_ != kOpen) return;
    if (!closed_) accessibility_.ItemsRemoved({WorldItems::kHomePick});
    homePick_ = 0;
    if (platform::MouseCaptureWindow() == this) platform::ReleaseMouse();
    platform::ConfinePointer(savedConfinement_);
    platform::SetPointerShape(*this, platform::PointerShape::Arrow);
}

void TWorldWin::CancelHomePick() {
    if (!PickingHome()) return;
    WipeCrossHair();
    EndHomePick();
    if (!composed_.IsNull() && !promptArea_.isEmpty()) CopyToScreen(composed_, promptArea_, promptArea_.topLeft());
}

void TWorldWin::MoveCrossHair(int dx, int dy) {
    // The first key puts the cross-hair on the house, wherever the pointer was.
    QPoint at = crossHairPlaced_ ? crossHair_ + QPoint(dx, dy) : QPoint(home_.x + kPickDx, home_.y + kPickDy);
    const QRect area = PickArea().translated(-mapToGlobal(QPoint(0, 0)));
    at = QPoint(std::clamp(at.x(), area.left(), area.right()), std::clamp(at.y(), area.top(), area.bottom()));
    WipeCrossHair();
    crossHairPlaced_ = true;
    crossHair_ = at;
    DrawCrossHair();
    // The pointer follows where the window system lets a program move it.
    platform::SetPointerPosition(mapToGlobal(at));
    // The prompt's description names the city nearest the cross-hair.
    QAccessibleEvent moved(accessibility_.Item(WorldItems::kHomePick), QAccessible::DescriptionChanged);
    platform::Announce(moved);
}

// A plus drawn onto the screen only (black under white, seen on sea and land),
// never into the composed picture; wiped by a copy from it.
QRect TWorldWin::CrossHairArea() const { return QRect(crossHair_ - QPoint(8, 8), QSize(17, 17)); }

void TWorldWin::DrawCrossHair() {
    if (!crossHairPlaced_ || !PickingHome()) return;
    const QPoint c = crossHair_;
    FillScreen(QRect(c.x() - 8, c.y() - 1, 17, 3), Qt::black);
    FillScreen(QRect(c.x() - 1, c.y() - 8, 3, 17), Qt::black);
    FillScreen(QRect(c.x() - 7, c.y(), 15, 1), Qt::white);
    FillScreen(QRect(c.x(), c.y() - 7, 1, 15), Qt::white);
}

void TWorldWin::WipeCrossHair() {
    if (!crossHairPlaced_ || composed_.IsNull()) return;
    const QRect area = CrossHairArea();
    CopyToScreen(composed_, area, area.topLeft());
    if (PickingHome() && area.intersects(promptArea_)) ShowHomePrompt();
}

void TWorldWin::FinishHomePick(QPoint screenPoint) {
    // The release point is held to the map too, whatever the pointer did.
    const QRect area = PickArea();
    const QPoint at(std::clamp(screenPoint.x(), area.left(), area.right()),
                    std::clamp(screenPoint.y(), area.top(), area.bottom()));
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    EndHomePick();
    const HomeLocation picked{at.x() - origin.x() - kPickDx, at.y() - origin.y() - kPickDy};
    // The window may go away under a box: the write works on a copy of its own.
    platform::ClosingGuard guard(this);
    ParameterBlock block = parameters_;
    const SetHomeResult stored = WriteHome(block, picked.x, picked.y, [this, &guard](const UserMessage& notice) {
        if (!guard.Closing()) platform::ShowMessage(this, notice);
    });
    if (guard.Closing()) return;
    if (stored.failure) {
        // The house stays where the file, and so the next opening, has it.
        platform::ShowMessage(this, *stored.failure);
        if (guard.Closing()) return;
    } else {
        parameters_ = block;
        home_ = picked;
    }
    RedrawAll();
}

void TWorldWin::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) CancelHomePick();
}

void TWorldWin::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && homePick_ == kOpen) FinishHomePick(event->globalPosition().toPoint());
}

// While the home is picked: arrows move the cross-hair (Shift: an hour
// column), Return stores where it is, Escape cancels. Otherwise the keys go to
// the frame's shortcuts.
void TWorldWin::keyPressEvent(QKeyEvent* event) {
    if (!PickingHome() || (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
        TBaseWorld::keyPressEvent(event);
        return;
    }
    const int step = event->modifiers() & Qt::ShiftModifier ? kHourStep : 1;
    switch (event->key()) {
    case Qt::Key_Left: MoveCrossHair(-step, 0); break;
    case Qt::Key_Right: MoveCrossHair(step, 0); break;
    case Qt::Key_Up: MoveCrossHair(0, -step); break;
    case Qt::Key_Down: MoveCrossHair(0, step); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: FinishHomePick(crossHairPlaced_ ? mapToGlobal(crossHair_) : platform::PointerPosition()); break;
    case Qt::Key_Escape: CancelHomePick(); break;
    default: TBaseWorld::keyPressEvent(event); return;
    }
    event->accept();
}

bool TWorldWin::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // Escape during a pick cancels the pick, not the window.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (PickingHome() && key->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::ToolTip: {
        const auto* help = static_cast<QHelpEvent*>(event);
        ShowCityTip(help->pos(), help->globalPos());
        return true;
    }
    default: break;
    }
    return TBaseWorld::event(event);
}

// Over a shown city label: the city's real local time and date.
void TWorldWin::ShowCityTip(const QPoint& at, const QPoint& globalAt) {
    if (CitiesShown() && !composed_.IsNull())
        for (std::size_t i = 0; i < kCityLabels.size(); ++i)
            if (const QRect box = CityRefreshBox(i); box.contains(at)) {
                QToolTip::showText(globalAt, CityWithLocalTime(i, Now().epochSeconds), this, box);
                return;
            }
    QToolTip::hideText();
}

// A pick whose window loses the pointer (deactivated, hidden) ends as if cancelled.
void TWorldWin::changeEvent(QEvent* event) {
    TBaseWorld::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) EndHomePick();
}

void TWorldWin::hideEvent(QHideEvent* event) {
    EndHomePick();
    TBaseWorld::hideEvent(event);
}

void TWorldWin::ReleasePictures() {
    composed_ = platform::Picture();
    scratch_ = platform::Picture();
    pictures_ = WorldPictures();
    texts_.stamps.Clear();
}

bool TWorldWin::CanClose() {
    if (closed_) return true;
    closed_ = true;
    EndHomePick();
    fastTimer_->Stop();
    plane_.Halt();
    if (boat_.Halt()) timers_->Stop(kBoatTimer);
    ReleasePictures();
    return ReportWorkingWindowClosed(WorkingWindow::WorldView);
}

void TWorldWin::ShutDown() {
    CanClose();
    DestroyWithFrame(*this);
}

}  // namespace vantory
