#include "recording_desktop.h"

#include "platform/desktop.h"
#include "platform/desktop_backend.h"

static BoxRecorder boxRecorder;

static void recordBox(const char* titleUtf8, const char* textUtf8)
{
    if (boxRecorder)
        boxRecorder(titleUtf8, textUtf8);
}

// freeglut's menus, made as the tree is built, the boxes recorded, and no
// word dialog: the word is read from standard input.
static const DesktopBackend* startRecording(const DesktopHost*, const std::vector<std::string>&,
                                            std::string*)
{
    static const DesktopBackend recording = {"recording",
                                             glutDesktopBackend.runMenu,
                                             glutDesktopBackend.attachMenus,
                                             recordBox,
                                             noWordDialog,
                                             noRecall};
    return &recording;
}

static const DesktopStart recordingStart = {startRecording, false};

void recordBoxes(BoxRecorder recorder)
{
    boxRecorder = recorder;
    desktopUseStart(recorder ? &recordingStart : nullptr);
}
