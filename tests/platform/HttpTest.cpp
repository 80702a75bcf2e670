// The HTTP client of the services, against the local test service.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "LocalService.h"
#include "platform/Http.h"

namespace {

using platform::Http;

Http::Request Get(const std::string& url) {
  Http::Request r;
  r.url = url;
  return r;
}

TEST(Http, AnswersReachTheirCallbacksOnlyFromTickOnTheCallingThread) {
  tools::LocalService service(TINYARK_SERVICE_FIXTURES);
  ASSERT_TRUE(service.Start());
  const auto main = std::this_thread::get_id();
  int calls = 0;
  Http::Response got;
  Http::Instance().Send(Get(service.url() + "/icons/rocket.png"), [&](const Http::Response& r) {
    EXPECT_EQ(std::this_thread::get_id(), main);
    got = r;
    ++calls;
  });
  // Leaves the local answer time to arrive, so that zero calls means it is being held for Tick and
  // is not merely late.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(calls, 0) << "answered without a Tick";
  // Waits at most 250 x 20 ms = 5 s and stops at the first callback.
  for (int i = 0; i < 250 && calls == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Http::Tick();
  }
  ASSERT_EQ(calls, 1);
  EXPECT_TRUE(got.ok) << got.error;
  EXPECT_EQ(got.status, 200);
  // Byte 0 of a PNG signature is not a letter, so the comparison starts at byte 1.
  EXPECT_EQ(got.body.compare(1, 3, "PNG"), 0);
  EXPECT_EQ(Http::Instance().pending(), 0u);
}

TEST(Http, OnlyWebAddressesAreFetched) {
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "javascript:alert(1)", "http://", "", "HTTP//x"}) {
    Http::Response got;
    // Starts as true so that a callback that never comes fails the test too. The callback writes
    // to got by reference, so WaitAll has to run before got leaves the loop body.
    got.ok = true;
    Http::Instance().Send(Get(url), [&](const Http::Response& r) { got = r; });
    Http::Instance().WaitAll(8);
    EXPECT_FALSE(got.ok) << url;
  }
  EXPECT_TRUE(Http::IsWebUrl("https://example.org/a"));
}

TEST(Http, ABodyOverTheLimitFailsWhetherItsLengthIsToldOrNot) {
  tools::LocalService service(TINYARK_SERVICE_FIXTURES);
  ASSERT_TRUE(service.Start());
  // 2u << 20 is 2 MiB, sent in chunks with no length; the other body is 300 x 1024 = 307200 bytes,
  // sent with its length.
  service.Huge("/chunked", 2u << 20);
  service.Answer("/told", std::string(300 * 1024, 'x'));
  for (const char* path : {"/chunked", "/told"}) {
    Http::Response got;
    got.ok = true;
    Http::Instance().Send(Get(service.url() + path), [&](const Http::Response& r) { got = r; });
    Http::Instance().WaitAll(8);
    EXPECT_FALSE(got.ok) << path;
    EXPECT_TRUE(got.body.empty());
    EXPECT_NE(got.error.find("answer over"), std::string::npos) << got.error;
  }
}

TEST(Http, ResetForgetsTheAnswersOfAnEarlierRun) {
  tools::LocalService service(TINYARK_SERVICE_FIXTURES);
  ASSERT_TRUE(service.Start());
  int calls = 0;
  Http::Instance().Send(Get(service.url() + "/store/x"), [&](const Http::Response&) { ++calls; });
  // No Tick has run since Send, so the answer is still undelivered; WaitAll then gives it the
  // chance to arrive if Reset had kept it.
  Http::Instance().Reset();
  Http::Instance().WaitAll(8);
  EXPECT_EQ(calls, 0);
}

}  // namespace
