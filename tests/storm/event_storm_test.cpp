// An event storm against the real callbacks: a seeded random sequence of
// menu choices (listed values and others), keys, special keys, mouse
// events and idle frames, with the boxes answered by a hook and the pass
// word prompt answered from a pipe on standard input. It does not redo
// what each callback does (their own tests check that); it checks what no
// sequence of events may break: after every event every pose value is a
// number, only a known step runs and in a phase of its own range, the
// redisplay requests are the callback's, and every few thousand events a
// real frame is drawn. At the end, with the record put back, the rest
// frame is the one drawn before the storm, pixel for pixel.
//
// MEKAVIEW_STORM_EVENTS sets the number of events (default 1,000,000) and
// MEKAVIEW_STORM_SEED the seed; a failure prints both and the last events.
#include <gtest/gtest.h>

#include <GL/freeglut.h>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <random>
#include <sstream>
#include <string>
#include <sys/ioctl.h>
#include <type_traits>
#include <unistd.h>
#include <vector>

#include "anim/animations.h"
#include "app/input.h"
#include "app/menus.h"
#include "app/settings.h"
#include "app/texts.h"
#include "gl_window.h"
#include "platform/idle_loop.h"
#include "platform/text_encoding.h"
#include "record_snapshot.h"
#include "recording_desktop.h"
#include "render/display.h"
#include "start_state.h"
#include "state/redisplay.h"
#include "state/robot_state.h"

namespace {

// ---- boxes ----

std::vector<std::string> shownBoxes;  // texts, UTF-8
std::vector<std::string> badTitles;

void answerBox(const char* title, const char* text)
{
    if (std::string(title) != "使用說明")
        badTitles.push_back(title);
    shownBoxes.push_back(text);
}

// ---- the record ----

// Every member of the record, named: the structured bindings below must
// name them all, so a member added to RobotState (or HandPose, LegPose)
// stops this file from compiling until it is named here, and its floats
// are then checked by their type, with no list of the float fields.
#define MEKAVIEW_RECORD_MEMBERS                                                                    \
    solidMode, shadeModel, texturing, quadric, textureIds, bodyYaw, yawAxisX, bodyPitch, bodyZ,    \
        bodyLift, headYaw, packPitch, thrusterZ, wingRoot, wingTip, armAxis, shoulder, elbow,      \
        hand, gunColor, muzzleZ, legAxis, leg, liftHip, liftKnee, hipBoxZ, phase, phaseFrames,     \
        transformed, morphReverse, kickValue, flightValue, flashLit, firing, fingerCycle
#define MEKAVIEW_NAMES(...) #__VA_ARGS__
#define MEKAVIEW_NAMES_OF(list) MEKAVIEW_NAMES(list)

// The names of a comma-separated list, one by one.
struct Names {
    const char* rest;
    std::string next()
    {
        while (*rest == ',' || *rest == ' ')
            rest++;
        const char* end = rest;
        while (*end && *end != ',' && *end != ' ')
            end++;
        std::string name(rest, end);
        rest = end;
        return name;
    }
};

// Appends "name = value; " to out for every float under value that is not
// a number.
template <class T>
void nonNumbers(const std::string& name, const T& value, std::ostringstream& out);

template <class... Members>
void nonNumbersOf(const std::string& prefix, const char* names, std::ostringstream& out,
                  const Members&... members)
{
    Names list{names};
    (nonNumbers(prefix + list.next(), members, out), ...);
}

template <class T>
void nonNumbers(const std::string& name, const T& value, std::ostringstream& out)
{
    if constexpr (std::is_same_v<T, float>) {
        if (!std::isfinite(value))
            out << name << " = " << value << "; ";
    } else if constexpr (std::is_array_v<T>) {
        for (std::size_t i = 0; i < std::extent_v<T>; i++)
            nonNumbers(name + "[" + std::to_string(i) + "]", value[i], out);
    } else if constexpr (std::is_same_v<T, HandPose>) {
        const auto& [finger, gunAngle] = value;
        nonNumbersOf(name + ".", "finger, gunAngle", out, finger, gunAngle);
    } else if constexpr (std::is_same_v<T, LegPose>) {
        const auto& [hip, knee, ankle] = value;
        nonNumbersOf(name + ".", "hip, knee, ankle", out, hip, knee, ankle);
    } else {
        static_assert(std::is_integral_v<T> || std::is_pointer_v<T>,
                      "a member of a new kind: say here how to check it");
    }
}

// The same walk without the names, for every event: true if every float
// is a number.
template <class T>
bool allNumbers(const T& value)
{
    if constexpr (std::is_same_v<T, float>) {
        return std::isfinite(value);
    } else if constexpr (std::is_array_v<T>) {
        for (const auto& element : value)
            if (!allNumbers(element))
                return false;
        return true;
    } else if constexpr (std::is_same_v<T, HandPose>) {
        const auto& [finger, gunAngle] = value;
        return allNumbers(finger) && allNumbers(gunAngle);
    } else if constexpr (std::is_same_v<T, LegPose>) {
        const auto& [hip, knee, ankle] = value;
        return allNumbers(hip) && allNumbers(knee) && allNumbers(ankle);
    } else {
        return true;  // nonNumbers has said which kinds these may be
    }
}

template <class... Members>
bool allNumbersOf(const Members&... members)
{
    return (allNumbers(members) && ...);
}

void recordNonNumbers(std::ostringstream& out)
{
    const auto& [MEKAVIEW_RECORD_MEMBERS] = robot;
    if (!allNumbersOf(MEKAVIEW_RECORD_MEMBERS))
        nonNumbersOf("", MEKAVIEW_NAMES_OF(MEKAVIEW_RECORD_MEMBERS), out, MEKAVIEW_RECORD_MEMBERS);
}

struct StepRange {
    IdleStep step;
    const char* name;
    int firstPhase, lastPhase;  // 0, 0: no phases
    unsigned long redisplays;   // per frame: the hands of armed and transform ask too
};

const StepRange knownSteps[] = {
    {walkStep, "walkStep", 1, 10, 1},       {kickStep, "kickStep", 1, 15, 1},
    {squatStep, "squatStep", 1, 6, 1},      {armedStep, "armedStep", 1, 6, 3},
    {flightStep, "flightStep", 1, 4, 1},    {transformStep, "transformStep", 1, 4, 3},
    {flashStep, "flashStep", 0, 0, 1},
};

const StepRange* findStep(IdleStep step)
{
    for (const StepRange& s : knownSteps)
        if (s.step == step)
            return &s;
    return nullptr;
}

bool isFlag(int v)
{
    return v == 0 || v == 1;
}

// What must hold after any event; empty if it all does.
std::string recordProblems()
{
    std::ostringstream out;
    recordNonNumbers(out);
    IdleStep step = installedIdleStep();
    if (step) {
        const StepRange* known = findStep(step);
        if (!known)
            out << "an unknown idle step is installed; ";
        else if (known->firstPhase &&
                 (robot.phase < known->firstPhase || robot.phase > known->lastPhase))
            out << known->name << " runs with phase " << robot.phase << "; ";
        else if (known->firstPhase && (robot.phaseFrames < 1 || robot.phaseFrames > 20))
            out << known->name << " runs with phaseFrames " << robot.phaseFrames << "; ";
    }
    if (!isFlag(robot.solidMode))
        out << "solidMode " << robot.solidMode << "; ";
    if (!isFlag(robot.texturing))
        out << "texturing " << robot.texturing << "; ";
    if (robot.shadeModel != GL_SMOOTH && robot.shadeModel != GL_FLAT)
        out << "shadeModel " << robot.shadeModel << "; ";
    for (int h = 0; h < 2; h++)
        if (!isFlag(robot.fingerCycle[h]))
            out << "fingerCycle[" << h << "] " << robot.fingerCycle[h] << "; ";
    if (!isFlag(robot.transformed))
        out << "transformed " << robot.transformed << "; ";
    if (!isFlag(robot.morphReverse))
        out << "morphReverse " << robot.morphReverse << "; ";
    if (!isFlag(robot.firing))
        out << "firing " << robot.firing << "; ";
    if (!isFlag(robot.flashLit))
        out << "flashLit " << robot.flashLit << "; ";
    GLenum error = glGetError();
    if (error != GL_NO_ERROR)
        out << "GL error " << error << "; ";
    return out.str();
}

// ---- standard input: a pipe the storm keeps filled ----

// Standard input is a pipe whose writing end the test holds open. Its
// reading end does not block: an empty pipe is a read error for the
// prompt, which counts as a wrong word.
struct ConsoleFeed {
    int savedStdin = -1;
    int writeEnd = -1;
    int readEnd = -1;
    int devNull = -1;

    bool open()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return false;
        readEnd = fds[0];
        writeEnd = fds[1];
        fcntl(readEnd, F_SETFL, fcntl(readEnd, F_GETFL) | O_NONBLOCK);
        devNull = ::open("/dev/null", O_RDONLY);
        savedStdin = dup(STDIN_FILENO);
        return devNull >= 0 && savedStdin >= 0 && dup2(readEnd, STDIN_FILENO) == STDIN_FILENO;
    }

    void close()
    {
        if (savedStdin >= 0) {
            dup2(savedStdin, STDIN_FILENO);
            ::close(savedStdin);
        }
        for (int fd : {writeEnd, readEnd, devNull})
            if (fd >= 0)
                ::close(fd);
        savedStdin = writeEnd = readEnd = devNull = -1;
    }

    bool add(const std::string& bytes)
    {
        return write(writeEnd, bytes.data(), bytes.size()) == (ssize_t)bytes.size();
    }

    // Bytes the prompts have not read yet.
    int queued() const
    {
        int n = 0;
        return ioctl(readEnd, FIONREAD, &n) == 0 ? n : 0;
    }
};

// ---- the storm ----

struct Storm {
    std::mt19937_64 rng;
    ConsoleFeed console;
    std::string password;
    std::deque<std::string> lastEvents;
    unsigned long events = 0, frames = 0, squatsStarted = 0;
    unsigned long perKind[8] = {};
    unsigned long kicksEnded = 0, transformsEnded = 0;
    std::string failure;

    explicit Storm(std::uint64_t seed) : rng(seed), password(squatPassword()) {}

    int pick(int n) { return (int)(rng() % (std::uint64_t)n); }
    bool chance(int percent) { return pick(100) < percent; }

    void note(const std::string& event)
    {
        lastEvents.push_back(event);
        if (lastEvents.size() > 24)
            lastEvents.pop_front();
    }

    void fail(const std::string& what)
    {
        if (failure.empty())
            failure = what;
    }

    // A menu value: one of the listed ones, or one no entry carries.
    int menuValue(int listed)
    {
        static const int unlisted[] = {-1, 0, 8, 99, -100000, 2147483647, -2147483647 - 1, 7, 3};
        if (chance(85))
            return 1 + pick(listed);
        return unlisted[pick(sizeof unlisted / sizeof unlisted[0])];
    }

    // Words for the prompt: the password (alone or after white space),
    // near misses, long words, binary bytes, a word split across reads.
    std::string consoleWord()
    {
        static const char* const spaces[] = {" ", "\t", "\n", "\r", "\v", "\f", "\r\n", "  \t"};
        const std::string space = spaces[pick(8)];
        switch (pick(10)) {
        case 0:
        case 1:
        case 2:
            return password + "\n";
        case 3:
            return space + password + space;
        case 4:
            return "V" + password.substr(1) + "\n";
        case 5:
            return password + password.substr(0, 1 + pick(8)) + "\n";
        case 6:
            return password.substr(0, password.size() - 1) + space;
        case 7:
            return std::string(12 + pick(3000), 'x') + "\n";
        case 8: {
            std::string w;
            for (int i = 0, n = 1 + pick(20); i < n; i++)
                w += (char)pick(256);
            return w + "\n";
        }
        default:
            return password;  // no white space yet: runs into the empty pipe
        }
    }

    void fillConsole()
    {
        if (console.queued() > 8192)
            return;
        for (int i = 0, n = pick(3); i < n; i++)
            if (!console.add(consoleWord()))
                fail("could not write to the standard input pipe");
    }

    // ---- one event of each kind ----

    // Entry 3 may ask for the password: the pipe holds words for it, or
    // now and then standard input is /dev/null, at its end at once.
    void modeMenu(int value)
    {
        const IdleStep stepBefore = installedIdleStep();
        const bool fromDevNull = value == 3 && chance(10);
        if (fromDevNull)
            dup2(console.devNull, STDIN_FILENO);
        else if (value == 3)
            fillConsole();
        onModeMenu(value);
        if (fromDevNull)
            dup2(console.readEnd, STDIN_FILENO);
        if (value == 3 && installedIdleStep() == squatStep && stepBefore != squatStep)
            squatsStarted++;
        shownBoxes.clear();  // which boxes is the menus' own tests' business
    }

    // The settings menus switch drawing settings only: the pose, the
    // counters and what runs stay, and no box is shown.
    void settingsMenu(int menu, int value)
    {
        RobotState before = snapshot();
        const IdleStep stepBefore = installedIdleStep();
        switch (menu) {
        case 0:
            onStructureMenu(value);
            break;
        case 1:
            onDrawingMenu(value);
            break;
        case 2:
            onLightMenu(value);
            break;
        default:
            onTextureMenu(value);
            break;
        }
        before.solidMode = robot.solidMode;
        before.shadeModel = robot.shadeModel;
        before.texturing = robot.texturing;
        if (!recordIs(before) || installedIdleStep() != stepBefore)
            fail("settings menu " + std::to_string(menu) + " value " + std::to_string(value) +
                 " changed more than a setting");
        expectBoxes({});
    }

    void mainMenu(int value)
    {
        const RobotState before = snapshot();
        const IdleStep stepBefore = installedIdleStep();
        onMainMenu(value);
        if (!recordIs(before) || installedIdleStep() != stepBefore)
            fail("main menu value " + std::to_string(value) + " changed something");
        if (value == 1)
            expectBoxes({big5ToUtf8(aboutText())});
        else
            expectBoxes({});
    }

    void key(unsigned char k)
    {
        const RobotState before = snapshot();
        const IdleStep stepBefore = installedIdleStep();
        onKey(k, pick(1200), pick(600));
        if (k == 'f') {
            if (robot.firing == before.firing)
                fail("'f' did not toggle firing");
            if (robot.firing == 1 && installedIdleStep() != flashStep)
                fail("'f' did not install the blink");
            if (robot.firing == 0 &&
                (installedIdleStep() != nullptr || robot.muzzleZ != 27 || robot.gunColor[0] != 0.5f))
                fail("the second 'f' did not stop and restore the gun");
        } else {
            if (installedIdleStep() != stepBefore)
                fail("a key other than 'f' changed the idle step");
            if (!std::strchr("adwspo", k) || k == 0) {
                if (!recordIs(before))
                    fail("an unhandled key changed the record");
            }
        }
        expectBoxes({});
    }

    void specialKey(int k)
    {
        const RobotState before = snapshot();
        const IdleStep stepBefore = installedIdleStep();
        onSpecialKey(k, pick(1200), pick(600));
        if (installedIdleStep() != stepBefore)
            fail("a special key changed the idle step");
        if ((k < GLUT_KEY_LEFT || k > GLUT_KEY_DOWN) && !recordIs(before))
            fail("an unhandled special key changed the record");
        expectBoxes({});
    }

    void mouse(int button, int state)
    {
        const RobotState before = snapshot();
        const IdleStep stepBefore = installedIdleStep();
        onMouse(button, state, pick(1200), pick(600));
        if (!recordIs(before) || installedIdleStep() != stepBefore)
            fail("a mouse event changed something");
        if (button == GLUT_LEFT_BUTTON && state == GLUT_DOWN)
            expectBoxes({big5ToUtf8(helpText())});
        else
            expectBoxes({});
    }

    // One frame of whatever runs; kick and transform may end themselves.
    void idleFrame()
    {
        IdleStep step = installedIdleStep();
        if (!step)
            return;
        step();
        IdleStep after = installedIdleStep();
        bool mayEnd = step == kickStep || step == transformStep;
        if (after != step && !(mayEnd && after == nullptr))
            fail("an idle step replaced itself");
        if (after == nullptr)
            (step == kickStep ? kicksEnded : transformsEnded)++;
        expectBoxes({});
    }

    void expectBoxes(const std::vector<std::string>& want)
    {
        if (shownBoxes != want) {
            std::string got;
            for (const std::string& b : shownBoxes)
                got += "[" + b + "]";
            std::string expected;
            for (const std::string& b : want)
                expected += "[" + b + "]";
            fail("boxes shown " + got + ", want " + expected);
        }
        if (!badTitles.empty())
            fail("a box with the title " + badTitles[0]);
        shownBoxes.clear();
        badTitles.clear();
    }

    // Runs one event (an idle burst counts as one event per frame) and
    // checks it; returns how many events it was.
    unsigned long step()
    {
        const unsigned long requestsBefore = redisplayRequests();
        unsigned long wantRequests = 1;
        unsigned long count = 1;
        std::ostringstream event;
        int kind = pick(100);
        if (kind < 30) {
            // A burst of frames: mostly short, now and then long enough for
            // the kick and the transformation to run to their end.
            int r = pick(100);
            int n = r < 80 ? 1 + pick(10) : r < 97 ? 10 + pick(90) : 100 + pick(500);
            count = n;
            wantRequests = 0;
            for (int i = 0; i < n && failure.empty(); i++) {
                const StepRange* running = findStep(installedIdleStep());
                idleFrame();
                if (running)
                    wantRequests += running->redisplays;
                checkRecord(event, i);
            }
            event << "idle x" << n;
            perKind[0] += n;
        } else if (kind < 58) {
            unsigned char k = chance(50) ? "adwspof"[pick(7)] : (unsigned char)pick(256);
            key(k);
            event << "key " << (int)k;
            perKind[1]++;
        } else if (kind < 70) {
            static const int codes[] = {GLUT_KEY_LEFT, GLUT_KEY_UP, GLUT_KEY_RIGHT, GLUT_KEY_DOWN};
            int k = chance(60) ? codes[pick(4)] : pick(400) - 100;
            specialKey(k);
            event << "special " << k;
            perKind[2]++;
        } else if (kind < 74) {
            static const int buttons[] = {GLUT_LEFT_BUTTON, GLUT_MIDDLE_BUTTON, GLUT_RIGHT_BUTTON,
                                          3, 4, -1, 7};
            static const int states[] = {GLUT_DOWN, GLUT_UP, -1, 2};
            int b = chance(50) ? GLUT_LEFT_BUTTON : buttons[pick(7)];
            int s = states[pick(4)];
            mouse(b, s);
            wantRequests = 0;
            event << "mouse " << b << " " << s;
            perKind[3]++;
        } else if (kind < 82) {
            int v = menuValue(7);
            modeMenu(v);
            event << "mode " << v;
            perKind[4]++;
        } else if (kind < 98) {
            static const int listed[4] = {2, 4, 2, 6};
            int menu = pick(4);
            int v = menuValue(listed[menu]);
            settingsMenu(menu, v);
            event << "settings " << menu << " " << v;
            perKind[5]++;
        } else {
            int v = chance(50) ? 1 : menuValue(7);
            if (v == 2)
                v = 3;  // the exit has its own test
            mainMenu(v);
            wantRequests = 0;
            event << "main " << v;
            perKind[6]++;
        }
        note(event.str());
        if (failure.empty()) {
            unsigned long made = redisplayRequests() - requestsBefore;
            if (made != wantRequests)
                fail("the event requested " + std::to_string(made) + " redisplays, want " +
                     std::to_string(wantRequests));
        }
        checkRecord(event, -1);
        events += count;
        return count;
    }

    // Every key, a wide range of special keys and menu values, and every
    // mouse button and state once, in order, before the random part.
    void sweep()
    {
        auto checked = [this](const std::string& what, unsigned long wantRequests, auto run) {
            if (!failure.empty())
                return;
            const unsigned long before = redisplayRequests();
            run();
            note(what);
            if (redisplayRequests() - before != wantRequests)
                fail(what + ": wrong number of redisplay requests");
            std::ostringstream event;
            checkRecord(event, -1);
            events++;
        };
        for (int k = 0; k < 256; k++)
            checked("key " + std::to_string(k), 1, [&] { key((unsigned char)k); });
        for (int k = -100; k <= 300; k++)
            checked("special " + std::to_string(k), 1, [&] { specialKey(k); });
        for (int v = -2; v <= 10; v++) {
            for (int menu = 0; menu < 4; menu++)
                checked("settings " + std::to_string(menu) + " " + std::to_string(v), 1,
                        [&] { settingsMenu(menu, v); });
            checked("mode " + std::to_string(v), 1, [&] { modeMenu(v); });
            if (v != 2)
                checked("main " + std::to_string(v), 0, [&] { mainMenu(v); });
        }
        for (int b = -1; b <= 7; b++)
            for (int st = -1; st <= 2; st++)
                checked("mouse " + std::to_string(b) + " " + std::to_string(st), 0,
                        [&] { mouse(b, st); });
    }

    void checkRecord(std::ostringstream& event, int frame)
    {
        std::string problems = recordProblems();
        if (!problems.empty()) {
            if (frame >= 0)
                event << " (after frame " << frame + 1 << ")";
            fail(problems);
        }
    }

    void drawFrameNow()
    {
        display();
        pumpEvents(1);
        frames++;
        std::string problems = recordProblems();
        if (!problems.empty())
            fail("after drawing: " + problems);
    }

    std::string lastEventsText() const
    {
        std::string text;
        for (const std::string& e : lastEvents)
            text += "  " + e + "\n";
        return text;
    }
};

unsigned long envNumber(const char* name, unsigned long fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? std::strtoul(v, nullptr, 0) : fallback;
}

// Back to the start-up state, with no boxes recorded.
void calmDown()
{
    resetToStart();
    shownBoxes.clear();
}

class EventStorm : public ::testing::Test {
protected:
    void SetUp() override
    {
        recordBoxes(answerBox);
        calmDown();
    }
    void TearDown() override
    {
        calmDown();
        recordBoxes(nullptr);
    }
};

TEST_F(EventStorm, EveryEventKeepsTheRecordSane)
{
    const unsigned long total = envNumber("MEKAVIEW_STORM_EVENTS", 1000000);
    const std::uint64_t seed = envNumber("MEKAVIEW_STORM_SEED", 20240611);
    const unsigned long frameEvery = 2500;

    // A frame of the rest pose before the storm, to compare with after it.
    const RobotState rest = snapshot();
    drawFrame();
    const Frame before = drawFrame();

    Storm storm(seed);
    ASSERT_TRUE(storm.console.open());
    // Standard output goes to a file while the storm runs, to be read after.
    std::fflush(stdout);
    char promptPath[] = "/tmp/storm-prompts.XXXXXX";
    int promptFd = mkstemp(promptPath);
    ASSERT_GE(promptFd, 0);
    int savedStdout = dup(STDOUT_FILENO);
    dup2(promptFd, STDOUT_FILENO);

    auto start = std::chrono::steady_clock::now();
    storm.sweep();
    unsigned long nextFrame = frameEvery;
    while (storm.events < total && storm.failure.empty()) {
        storm.step();
        if (storm.events >= nextFrame) {
            storm.drawFrameNow();
            nextFrame += frameEvery;
        }
    }
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::fflush(stdout);
    dup2(savedStdout, STDOUT_FILENO);
    close(savedStdout);
    std::string output;
    {
        char buffer[4096];
        ssize_t n;
        lseek(promptFd, 0, SEEK_SET);
        while ((n = read(promptFd, buffer, sizeof buffer)) > 0)
            output.append(buffer, n);
        close(promptFd);
        unlink(promptPath);
    }
    storm.console.close();
    const std::string prompt = passwordPrompt;
    const unsigned long prompts = output.size() / prompt.size();

    ASSERT_TRUE(storm.failure.empty())
        << "seed " << seed << ", after " << storm.events << " events: " << storm.failure
        << "\nlast events, oldest first:\n"
        << storm.lastEventsText();

    std::printf("storm: seed %llu, %lu events in %.1f s (%lu idle frames, %lu keys, %lu special "
                "keys, %lu mouse, %lu mode, %lu settings, %lu main menu), %lu frames drawn, "
                "%lu prompts, %lu squat dances started, %lu kicks and %lu transformations run to "
                "their end\n",
                (unsigned long long)seed, storm.events, seconds, storm.perKind[0],
                storm.perKind[1], storm.perKind[2], storm.perKind[3], storm.perKind[4],
                storm.perKind[5], storm.perKind[6], storm.frames, prompts,
                storm.squatsStarted, storm.kicksEnded, storm.transformsEnded);
    EXPECT_GE(storm.events, total);

    // Standard output holds whole prompts, flushed, and nothing else.
    std::string wantOutput;
    for (unsigned long i = 0; i < prompts; i++)
        wantOutput += prompt;
    EXPECT_GT(prompts, 0u);
    EXPECT_TRUE(output == wantOutput) << output.size() << " bytes on standard output, "
                                      << prompts << " prompts";
    // The storm reached the far ends of the animations too.
    EXPECT_GT(storm.squatsStarted, 0u);
    EXPECT_GT(storm.kicksEnded, 0u);
    EXPECT_GT(storm.transformsEnded, 0u);

    // Nothing hidden survives: with the settings and the record put back,
    // the frame is the one drawn before the storm.
    calmDown();
    std::memcpy(&robot, &rest, sizeof rest);
    drawFrame();
    const Frame after = drawFrame();
    ASSERT_EQ(after.rgb.size(), before.rgb.size());
    EXPECT_TRUE(after.rgb == before.rgb) << "the rest frame differs after the storm";
    EXPECT_GT(before.countNot(0, 0, 600, 600, clearR, clearG, clearB), 1000)
        << "no robot in the rest frame";
}

// 離開程式 ends the process with status 1 at once, whatever runs, and asks
// nothing: a box would end the child with another status.
TEST(ExitEntry, EndsTheProcessWithStatusOne)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            recordBoxes([](const char*, const char*) { std::_Exit(7); });
            onModeMenu(2);
            for (int i = 0; i < 50; i++)
                walkStep();
            onKey('f', 0, 0);
            onMainMenu(2);
            std::_Exit(8);
        },
        ::testing::ExitedWithCode(1), "");
    // The window of this process is untouched.
    EXPECT_GT(drawFrame().countNot(0, 0, 600, 600, clearR, clearG, clearB), 1000);
}

}  // namespace
