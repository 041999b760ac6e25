#include <QActionGroup>
#include <QApplication>
#include <QScreen>

#include "model/ParameterNames.h"
#include "platform/UserSettings.h"
#include "viewer/FVantorel2D.h"
#include "viewer/ParameterTags.h"

namespace vantorel {
namespace {

// Right of the meter, as high as it.
constexpr int kPlayLeft = 803;
constexpr int kPlaySize = 16;
constexpr const char* kPlayCaption = "\u25B6";
constexpr const char* kPauseCaption = "||";
// The sweep times offered, in seconds.
constexpr std::array<double, 7> kSweepTimes{1, 2, 4, 8, 15, 30, 60};
// Without a screen's rate, frames come 60 times a second.
constexpr double kFramesPerSecond = 60.0;

TMotionSettings ChosenMotion() {
    return {AnimationBackAndForthChosen() ? TMotionMode::BackAndForth : TMotionMode::Loop,
            std::clamp(AnimationSweepSecondsChosen(), kFastestSweep, kSlowestSweep)};
}

}  // namespace

void TVantorel2D::CreatePlayButton(TParamAddress a, int top) {
    TButton* button = new TButton(&ClientArea(), kPlayCaption);
    button->setObjectName(QString::fromStdString(ParameterShortName(a) + "Play"));
    button->setGeometry(kPlayLeft, top, kPlaySize, kPlaySize);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(QString::fromStdString("Play or stop " + ParameterName(a) + " (Ctrl+Space in its field)"));
    button->OnClick = [this, a] { TogglePlay(a); };
    PlayButtons[a] = button;
}

void TVantorel2D::CreateAnimationMenu(QMenu& view) {
    Workspace.SetMotion(ChosenMotion(), Clock());
    QMenu& animation = *view.addMenu("&Animation");
    AddMenuItem(animation, "&Play or Stop the Parameter", [this] {
        if (const std::optional<TParamAddress> a = FocusedParameter()) TogglePlay(*a);
    }, QKeySequence(Qt::CTRL | Qt::Key_Space));
    animation.addSeparator();
    auto* turns = new QActionGroup(&animation);
    for (const bool backAndForth : {false, true}) {
        QAction& item = AddMenuItem(animation, backAndForth ? "&Back and Forth" : "&Loop", [this, backAndForth] {
            ChooseAnimationBackAndForth(backAndForth);
            Workspace.SetMotion(ChosenMotion(), Clock());
        });
        item.setCheckable(true);
        item.setChecked(backAndForth == (Workspace.Motion().Mode == TMotionMode::BackAndForth));
        turns->addAction(&item);
    }
    animation.addSeparator();
    auto* times = new QActionGroup(&animation);
    for (const double seconds : kSweepTimes) {
        QAction& item = AddMenuItem(animation, "A Sweep in " + std::to_string(static_cast<int>(seconds)) + " s",
                                    [this, seconds] {
                                        ChooseAnimationSweepSeconds(seconds);
                                        Workspace.SetMotion(ChosenMotion(), Clock());
                                    });
        item.setCheckable(true);
        item.setChecked(seconds == Workspace.Motion().SweepSeconds);
        times->addAction(&item);
    }
    connect(&FrameTimer, &QTimer::timeout, this, [this] { PlayFrame(); });
}

std::optional<TParamAddress> TVantorel2D::FocusedParameter() const {
    const QWidget* focused = QApplication::focusWidget();
    for (const TParamAddress a : kParametersInOrder)
        if (focused == ParamEdits[a] || focused == ParamMeters[a]) return a;
    return std::nullopt;
}

void TVantorel2D::TogglePlay(TParamAddress a) {
    if (Workspace.Playing(a)) {
        Workspace.Pause(a);
    } else {
        Workspace.Play(a, Clock());
    }
    ShowPlaying();
}

void TVantorel2D::StopPlayOf(TPaintBox32& meter) {
    if (!IsMeter(meter) || !Workspace.Playing(AddressOfTag(meter.Tag))) return;
    Workspace.Pause(AddressOfTag(meter.Tag));
    ShowPlaying();
}

void TVantorel2D::PlayFrame() {
    Workspace.PlayFrame(Clock());
    // The values under a still pointer change with the frame.
    ShowValuesUnderPointer();
    ShowPlaying();
}

void TVantorel2D::ShowPlaying() {
    for (const TParamAddress a : kParametersInOrder) PlayButton(a).setText(Workspace.Playing(a) ? kPauseCaption : kPlayCaption);
    if (!Workspace.AnyPlaying()) {
        FrameTimer.stop();
        return;
    }
    if (FrameTimer.isActive()) return;
    const QScreen* shown = screen();
    const double rate = shown != nullptr && shown->refreshRate() > 0 ? shown->refreshRate() : kFramesPerSecond;
    FrameTimer.setTimerType(Qt::PreciseTimer);
    FrameTimer.start(static_cast<int>(1000.0 / rate));
}

}  // namespace vantorel
