/*
 * Declares a factory for each instrument's shot and shotOf, which picks among them by number, so
 * that a stage can build its shots without seeing their classes.
 */
#pragma once

#include <memory>

#include "shell/ids.h"
#include "stages/shots/shot.h"

namespace zv {

// The caller owns the shot, which keeps a reference to range, so range must outlive it.
std::unique_ptr<Shot> shotOf(InstrumentId instrument, FiringRange& range);

// These share one signature, because shotOf keeps them in a single array.
std::unique_ptr<Shot> banjoshot(FiringRange& range);
std::unique_ptr<Shot> tromboneshot(FiringRange& range);
std::unique_ptr<Shot> celloshot(FiringRange& range);
std::unique_ptr<Shot> clarinetshot(FiringRange& range);
std::unique_ptr<Shot> fluteshot(FiringRange& range);
std::unique_ptr<Shot> guitarshot(FiringRange& range);
std::unique_ptr<Shot> harpshot(FiringRange& range);
std::unique_ptr<Shot> pianoshot(FiringRange& range);
std::unique_ptr<Shot> saxshot(FiringRange& range);
std::unique_ptr<Shot> synthshot(FiringRange& range);
std::unique_ptr<Shot> tubashot(FiringRange& range);
std::unique_ptr<Shot> trumpetshot(FiringRange& range);
std::unique_ptr<Shot> vgshot(FiringRange& range);
std::unique_ptr<Shot> violinshot(FiringRange& range);
std::unique_ptr<Shot> voiceshot(FiringRange& range);
std::unique_ptr<Shot> xylophoneshot(FiringRange& range);

}  // namespace zv
