// The main window on the offscreen platform, with the four default formulas:
// a full retrace and redraw, a redraw from storage alone (of changed curves
// with and without the axis numbers and grid, and of unchanged ones), the steps the user repeats while a drag or the
// wheel runs (a new value of p from its meter, one Ctrl-drag or plain-drag
// step on the panel and one wheel notch), a frame of p playing, and Undo and
// Redo.
#include <benchmark/benchmark.h>

#include <random>
#include <stdexcept>
#include <string>

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include "DefaultFormulas.h"
#include "common/X87ControlWord.h"
#include "platform/QtDesktop.h"
#include "viewer/FVantorel2D.h"
#include "model/MeterScale.h"

namespace vantorel::bench {
namespace {

constexpr TParamAddress kP{1, 1};
constexpr TShiftState kLeftHeld{false, false, true};
constexpr TShiftState kCtrl{true, false, true};

// The default formulas with the first one made a region: where it is below 0.
std::string DefaultFormulasWithARegion() {
    std::string text = std::string(kDefaultFormulas[0]) + " < 0";
    for (std::size_t k = 1; k < kDefaultFormulas.size(); ++k) text += std::string(";\n") + kDefaultFormulas[k];
    return text;
}

// The window after a Draw of its default formulas, or of `formulas`, over
// -2 < x < 2, -2 < y < 2, with the fixed parameter values of the other
// benchmarks.
class DrawnWindow {
public:
    explicit DrawnWindow(const std::string& formulas = "") : Window(Desktop, Random) {
        if (!formulas.empty()) Window.fEdit->SetText(formulas);
        // A step ends once its picture is drawn.
        Window.Workspace.TraceWait = std::chrono::hours(1);
        Window.show();
        for (const TParamAddress a : kParametersInOrder) {
            const double value = a.Group == 1 ? kParameters[a.Index - 1] : kParameters[3 + a.Index];
            Window.Workspace.SetParameter(a, value);
        }
        Window.ReadAndDraw();
        if (!Window.Drawing.CurvesValid) throw std::runtime_error("the default formulas did not draw");
        // From rest: the certification of the first picture has ended.
        Window.Workspace.FinishTracing();
    }

    TQtDesktop Desktop;
    // The parameters' values are set below.
    std::mt19937_64 Random;
    TVantorel2D Window;
};

std::int64_t StoredPoints(const TVantorel2D& window) {
    std::int64_t points = 0;
    for (std::int32_t k = 1; k <= window.FunctionCount(); ++k) {
        const WireArray& curve = window.Drawing.Store.Curve(k);
        for (std::int32_t w = 0; w <= curve.Last; ++w) points += curve.Wires[w].Last + 1;
    }
    return points;
}

// A click on Draw It: the four formulas compiled, traced and painted;
// argument 1 makes the first formula a region, shaded too.
void BM_DrawIt(benchmark::State& state) {
    DrawnWindow drawn(state.range(0) == 0 ? "" : DefaultFormulasWithARegion());
    TVantorel2D& window = drawn.Window;
    for (auto _ : state) window.DrawIt->click();
    state.counters["points"] = static_cast<double>(StoredPoints(window));
}
BENCHMARK(BM_DrawIt)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Every formula changed; without (argument 0) and with (1) the axis numbers
// and grid, and with them and the first formula a region, tinted (2).
void BM_DrawCurves(benchmark::State& state) {
    DrawnWindow drawn(state.range(0) == 2 ? DefaultFormulasWithARegion() : "");
    drawn.Window.AxisNumbersItem->setChecked(state.range(0) != 0);
    TVantorel2D& window = drawn.Window;
    // A new version of every curve at every painting, as after a retrace.
    std::uint64_t version = 0;
    for (auto _ : state) {
        ++version;
        window.Painter.Paint(window.CurvesBox->Buffer, window.Drawing, [version](std::int32_t) { return version; },
                             state.range(0) != 0);
    }
    state.counters["points"] = static_cast<double>(StoredPoints(drawn.Window));
}
BENCHMARK(BM_DrawCurves)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A redraw where no curve changed (an axis moved, say), with the numbers.
void BM_DrawCurvesUnchanged(benchmark::State& state) {
    DrawnWindow drawn;
    for (auto _ : state) drawn.Window.DrawCurves();
}
BENCHMARK(BM_DrawCurvesUnchanged)->Unit(benchmark::kMillisecond);

// The redraw of changed curves on a screen of twice the pixels: four times
// the buffer.
void BM_DrawCurvesAtRatioTwo(benchmark::State& state) {
    DrawnWindow drawn;
    drawn.Window.CurvesBox->SetDevicePixelRatio(2.0);
    TVantorel2D& window = drawn.Window;
    // A new version of every curve at every painting, as after a retrace.
    std::uint64_t version = 0;
    for (auto _ : state) {
        ++version;
        window.Painter.Paint(window.CurvesBox->Buffer, window.Drawing, [version](std::int32_t) { return version; },
                             window.AxisNumbersItem->isChecked());
    }
}
BENCHMARK(BM_DrawCurvesAtRatioTwo)->Unit(benchmark::kMillisecond);

// p moves one column to and fro: formulas 1 and 4 are traced again, all
// four drawn, the p field and the meter repainted; argument 1 makes the
// first formula a region, shaded again at every step.
void BM_MeterStep(benchmark::State& state) {
    DrawnWindow drawn(state.range(0) == 0 ? "" : DefaultFormulasWithARegion());
    TVantorel2D& window = drawn.Window;
    TPaintBox32& meter = window.ParamMeter(kP);
    const std::int32_t column = window.MeterPos(kP);
    // As the press does: the drag is one step, checked when it ends.
    window.Workspace.BeginStep();
    window.OnMouseDownInMeter(meter);
    std::int32_t step = 0;
    for (auto _ : state) window.OnMouseMoveInMeter(meter, kLeftHeld, column + (++step % 2), 8);
    state.counters["retraced"] = static_cast<double>(window.Drawing.Retrace[0] + window.Drawing.Retrace[1] +
                                                     window.Drawing.Retrace[2] + window.Drawing.Retrace[3]);
}
BENCHMARK(BM_MeterStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One frame of p playing through 0..2pi at the default pace, its trace
// ended and painted: formulas 1 and 4 traced again, all four drawn, the p
// field and meter repainted. Run on two processors (taskset -c 0,1) for the
// rate of a two-core machine.
void BM_PlayFrame(benchmark::State& state) {
    DrawnWindow drawn;
    TVantorel2D& window = drawn.Window;
    TDrawingHistory::TClock::time_point now{};
    window.Clock = [&now] { return now; };
    window.TogglePlay(kP);
    for (auto _ : state) {
        now += std::chrono::microseconds(16667);
        window.PlayFrame();
        window.Workspace.FinishTracing();
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The domain moves one pixel to and fro under a drag pressed at the point
// with the keys: all four formulas are traced again and drawn, the four
// domain fields rewritten.
void DragStep(benchmark::State& state, TShiftState keys, TPoint press) {
    DrawnWindow drawn;
    TVantorel2D& window = drawn.Window;
    window.Workspace.BeginStep();
    window.OnMouseDown(TMouseButton::Left, keys, press.X, press.Y);
    std::int32_t step = 0;
    for (auto _ : state) window.OnMouseMove(press.X + (++step % 2), press.Y);
    state.counters["points"] = static_cast<double>(StoredPoints(window));
}

void BM_CtrlDragStep(benchmark::State& state) { DragStep(state, kCtrl, {264, 264}); }
BENCHMARK(BM_CtrlDragStep)->Unit(benchmark::kMillisecond);

// A plain drag, pressed away from the axes.
void BM_PlainDragStep(benchmark::State& state) { DragStep(state, kLeftHeld, {200, 200}); }
BENCHMARK(BM_PlainDragStep)->Unit(benchmark::kMillisecond);

// A wheel notch in and out in turn about a point off the centre, from the
// toolkit's event on: all four formulas traced again and drawn.
void BM_WheelStep(benchmark::State& state) {
    DrawnWindow drawn;
    TPaintBox32& box = *drawn.Window.CurvesBox;
    const QPointF position(200, 300);
    std::int32_t step = 0;
    for (auto _ : state) {
        const QPoint delta(0, ++step % 2 == 0 ? -kWheelNotch : kWheelNotch);
        QWheelEvent event(position, box.mapToGlobal(position), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&box, &event);
    }
    state.counters["points"] = static_cast<double>(StoredPoints(drawn.Window));
}
BENCHMARK(BM_WheelStep)->Unit(benchmark::kMillisecond);

// The worst formula we know: eight products of sines, cubed; its trace runs
// for seconds.
constexpr const char* kLongFormula =
    "(sin(3x)sin(5y)+sin(7x)sin(2y)+sin(4x)sin(9y)+sin(11x)sin(6y)+sin(8x)sin(13y)+sin(15x)sin(10y)"
    "+sin(12x)sin(17y)+sin(19x)sin(14y))^3";

// While that formula traces, with the window's own wait: how long a click on
// the formula field takes to be answered (argument 0), and a click on Draw
// It, a request that cancels the running trace and starts a new one
// (argument 1).
void BM_ClickDuringLongTrace(benchmark::State& state) {
    DrawnWindow drawn;
    TVantorel2D& window = drawn.Window;
    window.Workspace.TraceWait = std::chrono::milliseconds(30);
    window.fEdit->SetText(kLongFormula);
    for (auto _ : state) {
        state.PauseTiming();
        window.ReadAndDraw();
        if (!window.Workspace.Tracing()) throw std::runtime_error("the long formula ended its trace at once");
        state.ResumeTiming();
        if (state.range(0) == 0)
            QTest::mouseClick(window.fEdit, Qt::LeftButton);
        else
            window.DrawIt->click();
    }
}
BENCHMARK(BM_ClickDuringLongTrace)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

// The longest formula text of each shape that takes longest to compile
// (LongFormulaBench): a sum of squares (argument 0), chains of 1,000
// general powers (1), a signless product (2).
std::string LongFormula(std::int64_t shape) {
    constexpr std::size_t kLongest = std::size_t{64} << 10;
    const auto repeated = [](const std::string& piece, const std::string& joint, const std::string& start) {
        std::string text = start;
        while (text.size() + joint.size() + piece.size() <= kLongest) text += (text.empty() ? "" : joint) + piece;
        return text;
    };
    if (shape == 0) return repeated("x^2", "+", "");
    if (shape == 1) return repeated(repeated("^y", "", "x").substr(0, 2001), "+", "");
    return repeated("xy", "", "");
}

// What a click on Draw It of a 64 KB formula costs the window's thread: the
// text is read and its trace started, without waiting for the trace. Each
// click draws a text not drawn before it (x and y change places in turn),
// and cancels the trace of the click before it.
void BM_DrawItLongFormula(benchmark::State& state) {
    std::string texts[2] = {LongFormula(state.range(0)), {}};
    texts[1] = texts[0];
    for (char& c : texts[1]) c = c == 'x' ? 'y' : c == 'y' ? 'x' : c;
    TQtDesktop desktop;
    std::mt19937_64 random;
    TVantorel2D window(desktop, random);
    window.Workspace.TraceWait = std::chrono::milliseconds(0);
    window.show();
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        window.fEdit->SetText(texts[next]);
        next = 1 - next;
        state.ResumeTiming();
        window.DrawIt->click();
    }
    if (!window.Drawing.CurvesValid) throw std::runtime_error("the long formula did not draw");
    state.SetLabel(state.range(0) == 0 ? "SumOfSquares" : state.range(0) == 1 ? "GeneralPowerChains" : "SignlessProduct");
}
BENCHMARK(BM_DrawItLongFormula)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(20);

// Undo and Redo in turn of one step: a Ctrl-drag step (argument 0), all
// four formulas traced again and drawn; a Draw It of another formula text
// (argument 1), which also compiles the text taken back.
void BM_UndoRedo(benchmark::State& state) {
    DrawnWindow drawn;
    TVantorel2D& window = drawn.Window;
    window.Workspace.BeginStep();
    if (state.range(0) == 0) {
        window.OnMouseDown(TMouseButton::Left, kCtrl, 264, 264);
        window.OnMouseMove(265, 264);
    } else {
        window.fEdit->SetText("x^2+y^2-1");
        window.ReadAndDraw();
    }
    window.Workspace.EndStep();
    std::int32_t step = 0;
    for (auto _ : state) {
        if (++step % 2 == 1)
            window.Undo();
        else
            window.Redo();
    }
    state.counters["points"] = static_cast<double>(StoredPoints(window));
}
BENCHMARK(BM_UndoRedo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantorel::bench

int main(int argc, char** argv) {
    // The window needs an application but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    vantorel::SetX87ControlWord();
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
