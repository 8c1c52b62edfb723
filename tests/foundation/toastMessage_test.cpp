/*
 * Shows toasts of both kinds on a test stage and checks when they appear, when they leave and how
 * wide their balloon is for a given text.
 */
#include "foundation/common/toastMessage.h"

#include <gtest/gtest.h>

#include "runtime/text/text.h"
#include "support/runtime/testRuntime.h"

namespace wz {
namespace {

class ToastTest : public testing::Test, protected TestRuntime {
 protected:
  // Both conditions are needed: a toast that fades leaves through its alpha, one that slides
  // leaves above the top edge.
  static bool onScreen(const ToastMessage& toast) { return toast.alpha() > 0 && toast.contentBounds().yMax > 0; }

  int timesLeft = 0;
};

TEST_F(ToastTest, ShowsOnceStaysAndLeavesByItself) {
  for (const auto showType : {ToastMessage::ShowType::slide, ToastMessage::ShowType::fade}) {
    timesLeft = 0;
    auto& toast = stage.add<ToastMessage>({.showType = showType, .onHideComplete = [this] { ++timesLeft; }});
    EXPECT_FALSE(onScreen(toast));
    toast.show("first");
    hand.wait(500ms);
    // A show during another is dropped, so the first text stays and the toast still leaves in its
    // own time, between 2300 and 2900 ms.
    toast.show("lost");
    hand.wait(1800ms);
    EXPECT_EQ(toast.y(), 7);
    EXPECT_EQ(toast.alpha(), 1);
    EXPECT_EQ(dynamic_cast<Text&>(toast.child(1)).text(), "first");
    hand.wait(600ms);
    EXPECT_FALSE(onScreen(toast));
    EXPECT_EQ(timesLeft, 1);
  }
  EXPECT_TRUE(log.empty());
}

TEST_F(ToastTest, APlainHideActsAtOnceUnlessATimeOutWasGiven) {
  for (const std::optional<Ms> timeOut : {std::optional<Ms>(), {1s}}) {
    auto& toast = stage.add<ToastMessage>({.showType = ToastMessage::ShowType::slide, .timeOut = timeOut});
    toast.show();
    hand.wait(500ms);
    toast.hide();
    hand.wait(400ms);
    // The check comes 900 ms after the show, so a toast given 1 s is still there.
    EXPECT_EQ(onScreen(toast), timeOut.has_value());
  }
}

TEST_F(ToastTest, TheBalloonSuitsTheText) {
  const auto balloonFor = [this](float textWidth) {
    // The ruler grows by one letter at a time and may overshoot by nearly a letter. The widths are
    // fixed steps except near 1200, where the balloon follows the text and so needs a tolerance.
    auto& ruler = stage.add<Text>({.size = 47});
    while (ruler.width() < textWidth) ruler.setText(ruler.text() + "m");
    return stage.add<ToastMessage>({.text = ruler.text()}).child(0).width();
  };
  EXPECT_EQ(balloonFor(600), 1030);
  EXPECT_EQ(balloonFor(900), 1280);
  EXPECT_NEAR(balloonFor(1200), 1365, 25);
  EXPECT_EQ(balloonFor(1500), 1480);
}

}  // namespace
}  // namespace wz
