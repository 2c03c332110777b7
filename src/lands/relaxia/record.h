#pragma once

#include "lands/relaxia/record_cleaning.h"

namespace zv {

// The record Relaxian's collection: five records to blow clean, six specks on each, with one bottle of air.
// Winning it earns his trombone (`wonrecord`). Every ending goes back to him.
class record : public RecordCleaning {
 public:
  static constexpr int specksPerRecord = 6;
  static constexpr Point quitPlace{0, 0};
  static constexpr Point backBy{632, 176};  // beside the Relaxian, clear of him

  using RecordCleaning::RecordCleaning;

 private:
  void sceneset() override;
  void updateScene() override;
  void afterPlay() override;
  int specksEach() const override { return specksPerRecord; }
  void finish(BalloonId words);
  void goBack() { leaveTo(SceneId::Relaxia4, backBy); }
};

}  // namespace zv
