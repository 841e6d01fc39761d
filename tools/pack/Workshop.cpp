/*
 * Produces the output files, using a cache with two levels that are both keyed by digest. write
 * first looks for a finished file; for the rest it collects all pictures into one list, has them
 * painted in parallel, and then lets each output encode its own stretch of the results. Painting
 * consults the second level, which holds the raw pixels of single pictures.
 */
#include "Workshop.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <numeric>
#include <thread>

#include "Digest.h"
#include "Files.h"

namespace pack {
namespace {

/// A picture painted faster than this is not worth a file in the cache.
constexpr std::chrono::milliseconds kQuickPicture{3};

/// Runs `work` for each index below `count`; its first error is thrown here.
void inParallel(size_t count, const std::function<void(size_t)>& work) {
    // Declared before the futures on purpose: if get throws, their destructors still wait for the
    // remaining workers, which go on using this counter.
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers;
    for (size_t i = 0; i < std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())); ++i) {
        workers.push_back(std::async(std::launch::async, [&] {
            // Each worker claims the next free index, so none is handled twice and a slow item
            // holds up only its own worker.
            for (size_t index; (index = next++) < count;) work(index);
        }));
    }
    for (auto& worker : workers) worker.get();
}

}  // namespace

Output Output::of(std::string bytes) {
    return {pack::digest(bytes), {}, [bytes](const auto&) { return bytes; }, false};
}

Image Workshop::paint(const Picture& picture) const {
    const std::filesystem::path file = cache_ / "pictures" / picture.digest;
    if (const auto bytes = readFile(file)) {
        // Cached bytes that do not yield an image are passed over, and the picture is painted
        // again.
        if (auto image = Image::fromRaw(*bytes, picture.width, picture.height)) return std::move(*image);
    }
    const auto start = std::chrono::steady_clock::now();
    Image image = painter_.paint(picture);
    if (std::chrono::steady_clock::now() - start > kQuickPicture) writeFile(file, image.raw());
    return image;
}

std::vector<Image> Workshop::paint(const std::vector<const Picture*>& pictures) const {
    // The largest go first, so that no core is left alone with a background at the end.
    std::vector<size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    // Areas of 10, 50 and 20 give the order 1, 2, 0. Results still land at their original index,
    // so images[i] belongs to pictures[i].
    std::ranges::sort(order, std::greater(), [&](size_t i) { return pictures[i]->width * pictures[i]->height; });
    std::vector<Image> images(pictures.size());
    inParallel(order.size(), [&](size_t i) { images[order[i]] = paint(*pictures[order[i]]); });
    return images;
}

void Workshop::write(const Outputs& outputs, const std::filesystem::path& folder) const {
    struct Job {
        const std::string& path;
        const Output& output;
        size_t firstPicture;
    };
    std::vector<Job> jobs;
    std::vector<const Picture*> pictures;
    for (const auto& [path, output] : outputs) {
        if (const auto bytes = readFile(cache_ / "files" / output.digest)) {
            writeFile(folder / path, *bytes);
        } else {
            // Outputs with 2, 0 and 3 pictures start at 0, 2 and 2 in the shared list.
            jobs.push_back({path, output, pictures.size()});
            pictures.insert(pictures.end(), output.pictures.begin(), output.pictures.end());
        }
    }
    std::vector<Image> images = paint(pictures);
    inParallel(jobs.size(), [&](size_t i) {
        const auto& [path, output, firstPicture] = jobs[i];
        // The stretches of different jobs do not overlap, so images can be moved out without a
        // lock.
        const auto first = std::make_move_iterator(images.begin() + static_cast<long>(firstPicture));
        const std::string bytes = output.make(std::vector<Image>(first, first + std::ssize(output.pictures)));
        writeFile(folder / path, bytes);
        if (output.isWorthCaching) writeFile(cache_ / "files" / output.digest, bytes);
    });
}

}  // namespace pack
