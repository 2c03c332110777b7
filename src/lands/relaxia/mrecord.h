#pragma once

#include <string>

#include "lands/relaxia/record_cleaning.h"
#include "menus/replay.h"

namespace zv {

// Record cleaning as a replay: record after record until the bottle runs dry. Every five records cleaned with
// air to spare fill it again, and bring one speck more to each record from then on. The score is the number
// of the record reached.
class mrecord : public RecordCleaning {
 public:
  static constexpr int firstSpecks = 4;

  using RecordCleaning::RecordCleaning;

  int reached() const { return round; }

 private:
  void sceneset() override;
  void afterPlay() override;
  void nextRecord() override;
  int specksEach() const override { return numberdustmax + 1; }
  void showCount() { replay.show("records = " + std::to_string(round)); }

  Replay replay{*this, "mrecordtext"_art, {480, 601}};
  int round = 1;                        // the record being cleaned
  int numberdustmax = firstSpecks - 1;  // one less than the specks on each record
};

}  // namespace zv
