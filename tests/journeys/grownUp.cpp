/*
 * Finds digits on the open parental lock by comparing its instruction with the translated words
 * for each digit.
 */
#include "grownUp.h"

#include <gtest/gtest.h>

#include "misc/parentLock/lockPanel.h"
#include "runtime/text/text.h"

namespace wz {
namespace {

// With `named` false it returns the first digit whose words differ from the instruction. If
// nothing fits, the test is marked as failed and {} comes back.
Vec2 findDigit(Session& session, bool named) {
  if (const LockPanel* panel = session.app().navigation().parentLock.panel()) {
    for (const auto& [digit, picture] : panel->numbers()) {
      const std::string itsWords = session.app().common().language.getString("press " + std::to_string(digit)).text;
      if ((itsWords == panel->instruction().text()) == named) return picture->localToContent();
    }
  }
  ADD_FAILURE() << "no lock is open, or it has no such digit";
  return {};
}

}  // namespace

Vec2 namedDigit(Session& session) { return findDigit(session, true); }

Vec2 wrongDigit(Session& session) { return findDigit(session, false); }

void passLock(Session& session) { session.hand().hold(namedDigit(session), LockPanel::kHoldTime + 300ms); }

}  // namespace wz
