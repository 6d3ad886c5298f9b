/*
 * Passes button clicks on the debug screens to the shared AndroidPackage object and copies its
 * errorString to the screen in each frame. A leaderboard click first hands a label to
 * InnerErrorMessage, then starts the request with a success and a failure callback, which write
 * the outcome to the log. The screens keep no result themselves.
 */
#include "offers/online/ServiceTestScreens.h"

#include "offers/online/AndroidPackage.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {
namespace {

constexpr int kTestScore = 7;

AndroidPackage& Service() {
  return *AndroidPackage::Instance();
}

// Results are written as errors, which stand out from the rest of the log.
AndroidPackage::OnSuccess<> ReportSuccess(const char* line) {
  // The lambda holds just the pointer, so the text must outlive the request. The string literals
  // passed below do.
  return [line] { Log::Error("{}", line); };
}

AndroidPackage::OnFailed ReportFailure(const char* line) {
  return [line](const AndroidPackage::Text& /*code*/, const AndroidPackage::Text& message) {
    Log::Error("{}", line);
    // The message is optional; without one the second log line ends after the colon.
    Log::Error("message:{}", message.value_or(""));
  };
}

}  // namespace

BRAK_COMPONENT(FacebookTest);
BRAK_COMPONENT(LeaderboardTest);
BRAK_COMPONENT(AndroidPackageTest);

void ServiceTestScreen::Describe(Fields& fields) {
  BRAK_FIELDS(fields, txtError);
}

void ServiceTestScreen::OnFrame() {
  txtError->SetText(Service().errorString);
}

void FacebookTest::Describe(Fields& fields) {
  // The base call describes txtError, which OnFrame dereferences, so an override must not drop it.
  ServiceTestScreen::Describe(fields);
  BRAK_ACTIONS(fields, OnLoginClick, OnInviteClick, OnSubmitScoreClick);
}

void FacebookTest::OnSubmitScoreClick() {
  Log::Error("Not implement yet");
}

void LeaderboardTest::Describe(Fields& fields) {
  ServiceTestScreen::Describe(fields);
  BRAK_ACTIONS(fields, OnRegisterClick, OnAddScore);
}

void LeaderboardTest::OnRegisterClick() {
  Service().InnerErrorMessage("OnLoginClick");
  Service().LBRegister(ReportSuccess("Register success"), ReportFailure("register failed"));
}

void LeaderboardTest::OnAddScore() {
  Service().InnerErrorMessage("OnAddScore");
  Service().LBAddScore(kTestScore, "", ReportSuccess("Add score success"), ReportFailure("add score failed"));
}

void AndroidPackageTest::Describe(Fields& fields) {
  ServiceTestScreen::Describe(fields);
  BRAK_ACTIONS(fields, OnShowAdsClick, OnGATestClick);
}

void AndroidPackageTest::OnShowAdsClick() {
  Service().ShowAdmob();
}

void AndroidPackageTest::OnGATestClick() {
  Service().LogEvent("Test", "OnGATestClick");
}

}  // namespace brakkovar
