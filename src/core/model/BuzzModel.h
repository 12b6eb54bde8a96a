/// A line of the broadcast or of a chat, and the ring that keeps the newest of them.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace cardhall {

struct BuzzModel {
    /// The values of `type`.
    static constexpr int kNoLine = -1, kSystem = 0, kPlayer = 1;

    int uid = 0;  ///< the sender; 0 for the system
    int type = kSystem;
    int vip = 0;
    int sex = 0;
    std::string name;  ///< ends with "：" in broadcast lines
    std::string text;
};

class CircularQueue {
public:
    static constexpr std::size_t kDefaultCapacity = 20;

    CircularQueue() = default;
    explicit CircularQueue(std::size_t capacity) : capacity_(capacity) {}

    /// A full ring refuses the line.
    void enqueue(BuzzModel line) {
        if (lines_.size() < capacity_) lines_.push_back(std::move(line));
    }

    /// A full ring drops its oldest line.
    void enqueue2(BuzzModel line) {
        lines_.push_back(std::move(line));
        if (lines_.size() > capacity_) lines_.pop_front();
    }

    /// Takes the oldest line out.
    std::optional<BuzzModel> dequeue() {
        if (lines_.empty()) return std::nullopt;
        BuzzModel oldest = std::move(lines_.front());
        lines_.pop_front();
        return oldest;
    }

    /// A copy of the lines, oldest first.
    std::vector<BuzzModel> getList() const { return {lines_.begin(), lines_.end()}; }

    bool empty() const { return lines_.empty(); }
    std::size_t size() const { return lines_.size(); }
    void clear() { lines_.clear(); }

private:
    std::size_t capacity_ = kDefaultCapacity;
    std::deque<BuzzModel> lines_;
};

}  // namespace cardhall
