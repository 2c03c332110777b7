/*
 * Turns batches of planned symbols into encoded symbols and images, and keeps each result in the
 * cache under a hash of what it came from. bakeBatches plans the batches that have no receipt yet,
 * draws their new frames, assembles symbols from the cached frames and writes the receipts, in
 * that order, because each step reads what the one before it stored. The answer is then read from
 * the receipts of all the batches, so old and new ones take the same path.
 */
#include "bake/art/oven.h"

#include <algorithm>
#include <utility>

#include "bake/art/raster.h"
#include "bake/art/text.h"
#include "bake/common/hash.h"
#include "bake/common/jobs.h"
#include "platform/symbol_file.h"

namespace zv {
namespace {

// Raise the first when the same SVG should give other pixels or files, and the second when the same
// sources should give other SVG.
constexpr std::string_view pictureVersion = "picture 3";
constexpr std::string_view planVersion = "plan 2";

// Both versions count here, so raising either one plans every batch again.
std::string keyOf(const Batch& batch) {
  return Hash().add(pictureVersion).add(planVersion).add(batch.fingerprint).hex() + ".batch";
}

// planVersion is left out on purpose of reuse: a new plan that gives the same SVG and crop still
// finds its drawn frame.
std::string keyOf(const Drawing& drawing) {
  const std::string crop = drawing.crop ? svgBox(*drawing.crop) : "";
  return Hash().add(pictureVersion).add(drawing.svg).add(crop).hex() + ".frame";
}

// The part after the last slash. Without a slash, rfind gives npos, which wraps to 0 when 1 is
// added, so the whole name is kept.
std::string cacheKeyOf(const std::string& file) { return file.substr(file.rfind('/') + 1); }

// A drawn frame is cached as a symbol of that one frame, and its image beside it.
void draw(const Drawing& drawing, const Element& source, const std::string& key, const Cache& cache) {
  Raster raster = rasterise(drawing, source);
  StoredSymbol drawn;
  Frame& frame = drawn.symbol.frames.emplace_back();
  if (!raster.bounds.empty()) {
    const std::string id = Hash().add(raster.webp).hex();
    cache.put(cacheKeyOf(artfiles::image(id)), raster.webp);
    frame = {&drawn.pictures.emplace_back(Picture{id, std::move(raster.mask)}), raster.bounds};
  }
  // Stored after the image, because this key is what tells drawNewFrames that the frame is done. A
  // frame without ink is stored too, with no picture, so that it is not drawn again.
  cache.put(key, encodeSymbol(drawn));
}

std::string cached(const Cache& cache, const std::string& key) {
  std::optional<std::string> bytes = cache.get(key);
  if (!bytes) throw SourceError({key}, "is missing from the bake's cache; delete the cache and build again");
  return std::move(*bytes);
}

int drawNewFrames(const std::vector<std::vector<SymbolPlan>>& batches, const Cache& cache) {
  struct Job {
    const Drawing* drawing;
    const Element* source;
    std::string key;
  };
  // Jobs point into `batches`, which must stay unchanged until the drawing is over.
  std::vector<Job> jobs;
  for (const auto& batch : batches) {
    for (const SymbolPlan& symbol : batch) {
      for (const FramePlan& frame : symbol.frames) {
        if (!frame.drawing.svg.empty()) jobs.push_back({&frame.drawing, &symbol.source});
      }
    }
  }
  runJobs("comparing", jobs.size(),
          [&](std::size_t index) { jobs[index].key = keyOf(*jobs[index].drawing); });
  std::set<std::string> seen;
  // Frames with equal SVG and crop share a key, and only the first of them stays. Its symbol is
  // then the one that a failure to draw is reported against.
  std::erase_if(jobs, [&](const Job& job) { return !seen.insert(job.key).second || cache.has(job.key); });

  // The longest first, so that no core is left alone with a whole scene at the end.
  std::ranges::stable_sort(jobs, std::greater{}, [](const Job& job) { return job.drawing->svg.size(); });
  runJobs("drawing", jobs.size(), [&](std::size_t index) {
    draw(*jobs[index].drawing, *jobs[index].source, jobs[index].key, cache);
  });
  return static_cast<int>(jobs.size());
}

// Joins a field to the slot that showed it in the frame before, if name, box and style agree. A
// field in frames 1 to 3 and again in 5 gives two slots, 1 to 3 and 5 to 5, since 3 is less than 5
// - 1. The same field twice in one frame gives one slot.
void addField(std::vector<FieldSlot>& fields, FieldSlot field, int frame) {
  const auto run = std::ranges::find_if(fields, [&](const FieldSlot& slot) {
    return slot.name == field.name && slot.box == field.box && slot.style == field.style &&
           slot.lastFrame >= frame - 1;
  });
  field.firstFrame = field.lastFrame = frame;
  if (run == fields.end()) {
    fields.push_back(field);
  } else {
    run->lastFrame = frame;
  }
}

// Builds a symbol from its plan and the cached frames, so drawNewFrames must have handled the same
// plan first. Frames point at elements of `pictures`, which therefore have to keep their addresses
// as more are added.
StoredSymbol assemble(const SymbolPlan& plan, const Cache& cache) {
  StoredSymbol stored{{.name = plan.name}};
  auto& [symbol, pictures] = stored;
  for (const auto& [drawing, fields, words, group] : plan.frames) {
    Frame& frame = symbol.frames.emplace_back(Frame{.words = words});
    for (const FieldSlot& field : fields)
      addField(symbol.fields, field, static_cast<int>(symbol.frames.size()));
    // The frame itself stays, with its words and fields, so that later frames keep their numbers.
    if (drawing.svg.empty()) continue;

    auto drawn = decodeSymbol(cached(cache, keyOf(drawing)));
    if (!drawn) throw SourceError({keyOf(drawing)}, "is damaged; delete the bake's cache and build again");
    if (drawn->pictures.empty()) continue;
    // Different SVG can give the same image. The frames then share one picture, but each keeps its
    // own bounds.
    const auto twin = std::ranges::find(pictures, drawn->pictures[0].id, &Picture::id);
    frame.picture = twin != pictures.end() ? &*twin : &pictures.emplace_back(std::move(drawn->pictures[0]));
    frame.bounds = drawn->symbol.frames[0].bounds;
  }
  // A layout may be drawn before any of its pages is written.
  if (pictures.empty() && symbol.fields.empty() && !plan.source.has("data-pages"))
    plan.source.fail(inQuotes(plan.name) + " draws nothing");
  return stored;
}

// The groups of the frames that show each picture.
std::map<const Picture*, std::set<std::string>> groupsOf(const SymbolPlan& plan, const StoredSymbol& stored) {
  std::map<const Picture*, std::set<std::string>> groups;
  // assemble adds a frame for each planned one, even an empty one, so one index serves both lists.
  for (std::size_t index = 0; index < plan.frames.size(); ++index) {
    if (const Picture* picture = stored.symbol.frames[index].picture)
      groups[picture].insert(plan.frames[index].group);
  }
  return groups;
}

// A batch is cached as a receipt: for each symbol a line of its name, its id, and each picture's id with the
// groups that show it, as "id:group,group".
std::string receiptFor(const std::vector<SymbolPlan>& plans, const Cache& cache) {
  std::string receipt;
  for (const SymbolPlan& plan : plans) {
    const StoredSymbol stored = assemble(plan, cache);
    const std::string bytes = encodeSymbol(stored);
    const std::string id = Hash().add(bytes).hex();
    // The id is a hash of the bytes, so a symbol that is already there has the same content.
    if (const std::string key = cacheKeyOf(artfiles::symbol(id)); !cache.has(key)) cache.put(key, bytes);
    receipt += plan.name + ' ' + id;
    for (const auto& [picture, groups] : groupsOf(plan, stored)) {
      receipt += ' ' + picture->id;
      // The first group follows a colon and later ones a comma, as in "3a:land,sea".
      for (char separator = ':'; const std::string& group : groups)
        receipt += std::exchange(separator, ',') + group;
    }
    receipt += '\n';
  }
  return receipt;
}

// Undoes receiptFor. The line "hero 9f 3a:land,sea" gives the symbol hero the id 9f, names the
// files of symbol 9f and image 3a, and adds land and sea to that image's groups. Groups gather
// over all receipts, as several symbols may show one image.
void readReceipt(std::string_view receipt, Baked& baked) {
  for (const std::string_view line : split(receipt, "\n")) {
    const auto words = split(line);
    baked.symbols.emplace(words.at(0), words.at(1));
    baked.files.insert(artfiles::symbol(words[1]));
    for (std::size_t index = 2; index < words.size(); ++index) {
      const std::size_t colon = words[index].find(':');
      const std::string file = artfiles::image(words[index].substr(0, colon));
      baked.files.insert(file);
      for (const std::string_view group : split(words[index].substr(colon + 1), ","))
        baked.groups[file].emplace(group);
    }
  }
}

}  // namespace

Baked bakeBatches(const std::vector<Batch>& batches, const Cache& cache) {
  std::vector<Batch> fresh = batches;
  std::erase_if(fresh, [&](const Batch& batch) { return cache.has(keyOf(batch)); });

  // Sized beforehand, so that each job writes to an element of its own.
  std::vector<std::vector<SymbolPlan>> plans(fresh.size());
  runJobs("expanding", fresh.size(), [&](std::size_t index) { plans[index] = fresh[index].plan(); });
  Baked baked{.batchesPlanned = static_cast<int>(fresh.size()), .picturesDrawn = drawNewFrames(plans, cache)};
  // The receipt comes last. A bake that stops before it plans the batch again next time, but finds
  // the frames that were already drawn.
  runJobs("assembling", fresh.size(),
          [&](std::size_t index) { cache.put(keyOf(fresh[index]), receiptFor(plans[index], cache)); });

  for (const Batch& batch : batches) readReceipt(cached(cache, keyOf(batch)), baked);
  return baked;
}

std::filesystem::path cachedFile(const Cache& cache, const std::string& file) {
  return cache.file(cacheKeyOf(file));
}

}  // namespace zv
