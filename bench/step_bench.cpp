// Cost of the animation logic: one call of each idle step, of one hand's
// arming step and of legLift, against a call of an empty function and
// against one drawn frame, all in the same run. The steps request a
// redisplay through GLUT, so the window is open as in the program.

#include <GL/freeglut.h>
#include <benchmark/benchmark.h>

#include <cstring>

#include "anim/animations.h"
#include "anim/start_animation.h"
#include "bench_clock.h"
#include "bench_window.h"
#include "render/display.h"
#include "state/robot_state.h"

namespace {

// Mean seconds of one call of the empty function and of one frame, filled
// by the first two benchmarks; the later ones report their ratio to them.
double emptySeconds = 0;
double frameSeconds = 0;

__attribute__((noinline)) void emptyStep()
{
    benchmark::ClobberMemory();
}

void addRatios(benchmark::State& state, double seconds)
{
    state.counters["ns"] = seconds * 1e9;
    if (emptySeconds > 0)
        state.counters["x_empty"] = seconds / emptySeconds;
    if (frameSeconds > 0)
        state.counters["of_frame"] = seconds / frameSeconds;
}

// Called through a pointer the compiler cannot see through, as GLUT calls
// the idle callback.
IdleStep volatile opaqueStep = nullptr;

void BM_Empty(benchmark::State& state)
{
    opaqueStep = emptyStep;
    Clock::time_point start = Clock::now();
    for (auto _ : state)
        opaqueStep();
    emptySeconds = secondsSince(start) / (double)state.iterations();
    addRatios(state, emptySeconds);
}

void BM_Frame(benchmark::State& state)
{
    resetPose();
    Clock::time_point start = Clock::now();
    for (auto _ : state) {
        display();
        glFinish();
    }
    frameSeconds = secondsSince(start) / (double)state.iterations();
    addRatios(state, frameSeconds);
}

void BM_LegLift(benchmark::State& state)
{
    double hip0 = 12.5, knee0 = 20, hip1 = -7.5, knee1 = 3;
    Clock::time_point start = Clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(hip0);
        benchmark::DoNotOptimize(knee1);
        double lift = legLift(hip0, knee0, hip1, knee1);
        benchmark::DoNotOptimize(lift);
    }
    addRatios(state, secondsSince(start) / (double)state.iterations());
}

// How each mode is started, as the modes menu does: the start pose, then
// the first phase and its frame count.
struct Mode {
    const char* name;
    IdleStep step;
    bool walkPose;
    int firstFrames;
};

const Mode modes[] = {
    {"walkStep", walkStep, true, 20},     {"kickStep", kickStep, false, 10},
    {"squatStep", squatStep, false, 20},  {"armedStep", armedStep, false, 20},
    {"flightStep", flightStep, false, 20}, {"transformStep", transformStep, false, 20},
    {"flashStep", flashStep, false, 0},
};

void startMode(const Mode& mode)
{
    resetPose();
    if (mode.walkPose)
        presetWalkPose();
    robot.flightValue = 0;
    startAnimation(mode.step, mode.firstFrames);
}

// The calls of one run from the start: until the step removes itself (kick,
// transformation) or, for the looping ones, several whole cycles.
int runLength(const Mode& mode)
{
    const int longest = 1000;
    startMode(mode);
    int calls = 0;
    while (calls < longest && installedIdleStep() == mode.step) {
        mode.step();
        calls++;
    }
    return calls;
}

// One iteration is one call; at the end of a run the record is put back to
// the start, which costs one copy of the record per run.
void BM_Step(benchmark::State& state, const Mode& mode)
{
    const int length = runLength(mode);
    startMode(mode);
    RobotState start;
    std::memcpy(&start, &robot, sizeof start);

    IdleStep step = mode.step;
    benchmark::DoNotOptimize(step);
    int calls = 0;
    Clock::time_point begin = Clock::now();
    for (auto _ : state) {
        step();
        if (++calls == length) {
            std::memcpy(&robot, &start, sizeof robot);
            installIdleStep(mode.step);
            calls = 0;
        }
    }
    addRatios(state, secondsSince(begin) / (double)state.iterations());
    state.counters["run_calls"] = length;
    installIdleStep(nullptr);
    resetPose();
}

void BM_HandArming(benchmark::State& state)
{
    // Out and back again: 200 steps each way stay within what the armed
    // mode and the transformation drive.
    const int length = 200;
    resetPose();
    RobotState start;
    std::memcpy(&start, &robot, sizeof start);
    int calls = 0;
    Clock::time_point begin = Clock::now();
    for (auto _ : state) {
        stepHandArming(0, calls >= length / 2);
        if (++calls == length) {
            std::memcpy(&robot, &start, sizeof robot);
            calls = 0;
        }
    }
    addRatios(state, secondsSince(begin) / (double)state.iterations());
    resetPose();
}

}  // namespace

int main(int argc, char** argv)
{
    if (!startBenchmarks(&argc, argv))
        return 1;

    // The two baselines first, so that every later line carries its ratios.
    benchmark::RegisterBenchmark("empty", BM_Empty)->UseRealTime();
    benchmark::RegisterBenchmark("frame", BM_Frame)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("legLift", BM_LegLift)->UseRealTime();
    for (const Mode& mode : modes)
        benchmark::RegisterBenchmark(mode.name, BM_Step, mode)->UseRealTime();
    benchmark::RegisterBenchmark("stepHandArming", BM_HandArming)->UseRealTime();

    runBenchmarks();
    return 0;
}
