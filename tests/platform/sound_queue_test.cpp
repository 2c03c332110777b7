#include "platform/sound_queue.h"

#include <gtest/gtest.h>

#include "platform/geometry.h"

namespace zv {
namespace {

// The game and a device, each on its own clock. On the left is a low tone, to show gaps and clicks; on the
// right, the number of the frame.
class SoundQueueTest : public testing::Test {
 protected:
  void pushFrame() {
    Wave frame;
    for (int i = 0; i < samplesPerFrame; ++i) {
      frame.push_back({0.5f + 0.3f * std::sin(i * 2 * 3.1415927f / samplesPerFrame), 1.0f * frames});
    }
    queue->push(frame);
    ++frames;
  }

  virtual void letTimePass(double frameTimes) {
    for (owed += frameTimes * samplesPerFrame * deviceSpeed; owed >= request.size(); owed -= request.size()) {
      pull();
    }
  }

  void pull() {
    queue->pull(request);
    for (const Stereo sample : request) {
      largestStep = std::max(largestStep, std::abs(sample.left - last.left));
      gapSamples += sample.left < 0.1f;
      last = sample;
    }
  }

  void run(int count) {
    for (int i = 0; i < count; ++i) {
      pushFrame();
      letTimePass(1);
    }
  }

  float framesBehind() const { return frames - 1 - last.right; }

  std::unique_ptr<SoundQueue> queue = std::make_unique<SoundQueue>();
  Wave request = Wave(512);
  double deviceSpeed = 1;
  double owed = 0;
  int frames = 0;
  Stereo last;
  float largestStep = 0;
  int gapSamples = 0;
};

TEST_F(SoundQueueTest, FollowsADeviceThatRunsFastOrSlowWithoutAGapOrGrowingDelay) {
  run(2);
  gapSamples = 0;
  for (const double speed : {1.0015, 0.9985}) {
    deviceSpeed = speed;
    run(1000);
    EXPECT_EQ(gapSamples, 0) << speed;
    EXPECT_LE(framesBehind(), 1.01f) << speed;
  }
}

TEST_F(SoundQueueTest, AStallMakesNoClickAndLeavesNoDelay) {
  run(10);
  for (const int framesMadeUp : {6, 0}) {
    letTimePass(6.3);
    for (int i = 0; i < framesMadeUp; ++i) pushFrame();
    run(3);
    EXPECT_LE(framesBehind(), 2.01f);
    gapSamples = 0;
    run(200);
    EXPECT_EQ(gapSamples, 0);
  }
  EXPECT_LT(largestStep, 0.02f);
}

TEST_F(SoundQueueTest, ADeviceThatStopsAskingComesBackAtThePresent) {
  for (int i = 0; i < 100; ++i) pushFrame();
  run(2);
  EXPECT_LE(framesBehind(), 3.01f);
}

// A browser asks for a buffer of 4096 samples at its own rate, 44.1 kHz here, and a converter between takes
// the game's samples 4096 at a time, once or twice for each buffer.
class ConvertingDeviceTest : public SoundQueueTest {
 protected:
  static constexpr int bufferSize = 4096;
  static constexpr double deviceRate = 44100;

  ConvertingDeviceTest() {
    queue = std::make_unique<SoundQueue>(3 * bufferSize / 2);
    request = Wave(bufferSize);
  }

  void letTimePass(double frameTimes) override {
    for (deviceOwed += frameTimes * deviceRate / framesPerSecond; deviceOwed >= bufferSize;
         deviceOwed -= bufferSize) {
      for (; converted < bufferSize; converted += bufferSize * deviceRate / samplesPerSecond) pull();
      converted -= bufferSize;
    }
  }

  double deviceOwed = 0;
  double converted = 0;
};

TEST_F(ConvertingDeviceTest, IsFollowedWithoutAGapOrGrowingDelay) {
  run(40);
  gapSamples = 0;
  run(2000);
  EXPECT_EQ(gapSamples, 0);
  EXPECT_LE(framesBehind(), 6.01f);
  EXPECT_LT(largestStep, 0.02f);
}

}  // namespace
}  // namespace zv
