#include <gmock/gmock.h>

#include "tests/support/temporary_home.h"

namespace {

// Sources are compiled with their paths from the top of the checkout; a failure names the checkout that ran it, so
// that a report can be followed from any folder.
class CheckoutPaths final : public testing::EmptyTestEventListener {
 public:
  explicit CheckoutPaths(std::unique_ptr<testing::TestEventListener> printer) : _printer(std::move(printer)) {}

  void OnTestProgramStart(const testing::UnitTest& test) override { _printer->OnTestProgramStart(test); }
  void OnTestIterationStart(const testing::UnitTest& test, int iteration) override {
    _printer->OnTestIterationStart(test, iteration);
  }
  void OnEnvironmentsSetUpStart(const testing::UnitTest& test) override { _printer->OnEnvironmentsSetUpStart(test); }
  void OnEnvironmentsSetUpEnd(const testing::UnitTest& test) override { _printer->OnEnvironmentsSetUpEnd(test); }
  // The library's printer may still take the older names of a suite's start and end, and is told both.
  void OnTestSuiteStart(const testing::TestSuite& suite) override { _printer->OnTestSuiteStart(suite); }
  void OnTestCaseStart(const testing::TestSuite& suite) override { _printer->OnTestCaseStart(suite); }
  void OnTestStart(const testing::TestInfo& test) override { _printer->OnTestStart(test); }
  void OnTestDisabled(const testing::TestInfo& test) override { _printer->OnTestDisabled(test); }
  void OnTestPartResult(const testing::TestPartResult& result) override {
    const char* file = result.file_name();
    if (file == nullptr || file[0] == '/') return _printer->OnTestPartResult(result);
    const std::string path = std::string(DRIVO_CHECKOUT) + "/" + file;
    _printer->OnTestPartResult(
        testing::TestPartResult(result.type(), path.c_str(), result.line_number(), result.message()));
  }
  void OnTestEnd(const testing::TestInfo& test) override { _printer->OnTestEnd(test); }
  void OnTestSuiteEnd(const testing::TestSuite& suite) override { _printer->OnTestSuiteEnd(suite); }
  void OnTestCaseEnd(const testing::TestSuite& suite) override { _printer->OnTestCaseEnd(suite); }
  void OnEnvironmentsTearDownStart(const testing::UnitTest& test) override {
    _printer->OnEnvironmentsTearDownStart(test);
  }
  void OnEnvironmentsTearDownEnd(const testing::UnitTest& test) override { _printer->OnEnvironmentsTearDownEnd(test); }
  void OnTestIterationEnd(const testing::UnitTest& test, int iteration) override {
    _printer->OnTestIterationEnd(test, iteration);
  }
  void OnTestProgramEnd(const testing::UnitTest& test) override { _printer->OnTestProgramEnd(test); }

 private:
  std::unique_ptr<testing::TestEventListener> _printer;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  auto& listeners = testing::UnitTest::GetInstance()->listeners();
  listeners.Append(new CheckoutPaths(
      std::unique_ptr<testing::TestEventListener>(listeners.Release(listeners.default_result_printer()))));
  // No test may touch the developer's own saved game.
  const TemporaryHome home;
  return RUN_ALL_TESTS();
}
