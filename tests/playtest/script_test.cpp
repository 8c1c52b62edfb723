/*
 * Plays text scripts against a session and checks what they do to the stage, the clock and the
 * output. One group feeds the commands in directly, and the last test runs the built program from
 * a shell to check its exit status and screenshot. Within a test the session is shared, so the
 * clock runs on from one script to the next.
 */
#include "playtest/script.h"

#include <gmock/gmock.h>

#include <sstream>

#include "playtest/session.h"
#include "playtest/words.h"
#include "runtime/display/shapes.h"
#include "runtime/render/pixels.h"
#include "runtime/text/textField.h"
#include "support/runtime/scratchFolder.h"
#include "support/runtime/shell.h"

namespace wz {
namespace {

using testing::HasSubstr;

class ScriptTest : public testing::Test {
 protected:
  std::string play(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    playScript(session, in, out);
    return out.str();
  }

  Session session;
  Runtime& runtime = session.runtime();
};

TEST_F(ScriptTest, PlaysEachCommandUntilQuit) {
  std::vector<std::string> touches;
  runtime.stage().add<Rect>(kContentSize * 2).onTouch([&](const TouchEvent& touch) {
    // Notes a touch when it ends, so that a drag gives one entry with its start and its end.
    if (touch.isOver()) {
      touches.push_back(fmt::format("{},{} to {},{} at {}", touch.start.x, touch.start.y, touch.position.x,
                                    touch.position.y, runtime.now().count()));
    }
    return true;
  });
  TextField& field = runtime.stage().add<TextField>({});
  field.setPosition(kContentSize);
  field.focus();

  const std::string printed = play(R"(# a comment
    type Ann  Lee
    key deleteBack

    tap 10 20
    hold 30 40.5 200
    drag 1 2 300 400 100
    wait 1000
    state
    quit
    tap 50 60)");
  // The double space survives, and deleteBack takes off the last "e".
  EXPECT_EQ(field.text(), "Ann  Le");
  EXPECT_THAT(touches,
              testing::ElementsAre("10,20 to 10,20 at 133", "30,40.5 to 30,40.5 at 400", "1,2 to 300,400 at 566"));
  // The drag ended at 566 and the wait adds 1000; state takes no time, and the tap after quit is
  // not played.
  EXPECT_EQ(runtime.now(), 1566ms);
  EXPECT_THAT(printed, testing::MatchesRegex("\\{\"scene\":[^\n]*\\}\n"));
}

TEST_F(ScriptTest, NamesTheLineItCannotRead) {
  // Too few numbers, a word for a number, too many, not a finite number, a negative time, an
  // unknown key, a missing path and an unknown command. The valid "wait 1" before them makes the
  // bad line the second.
  for (const char* line : {"tap 1", "tap 1 two", "tap 1 2 3", "tap nan 1", "wait -5", "key space", "shot", "jump"}) {
    EXPECT_THAT([&] { play(fmt::format("wait 1\n{}", line)); }, testing::ThrowsMessage<UsageError>(HasSubstr("line 2")))
        << line;
  }
}

TEST(Playtest, RunTakesAScreenshotOfTheWindowAndReportsFailures) {
  const ScratchFolder folder;
  // The folder "new" does not exist yet, so the program has to make it.
  const std::string shot = folder.path() + "/new/shot.png";
  const ShellResult result =
      runInBuildFolder(fmt::format("echo shot {} | ./playtest --seed 5 run - --window 640x360 --locale de", shot));
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_EQ(readImageSize(shot), (PixelSize{640, 360}));

  // No command, a script that does not exist, a date not in the calendar, and a picture that
  // cannot be written because /dev/null is not a folder.
  for (const char* command : {"./playtest", "./playtest run absent.txt", "./playtest run /dev/null --date 2026-02-30",
                              "echo shot /dev/null/shot.png | ./playtest run -"}) {
    EXPECT_NE(runInBuildFolder(command).status, 0) << command;
  }
}

}  // namespace
}  // namespace wz
