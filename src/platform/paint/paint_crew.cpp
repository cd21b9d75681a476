#include "platform/paint/paint_crew.hpp"

namespace qm {

PaintCrew::PaintCrew(unsigned helpers) {
    for (unsigned i = 0; i < helpers; ++i)
        helpers_.emplace_back([this] {
            Lock lock(mutex_);
            while (true) {
                changed_.wait(lock, [&] { return stopping_ || next_ < count_; });
                if (stopping_)
                    return;
                work(lock);
            }
        });
}

PaintCrew::~PaintCrew() {
    const Lock lock(mutex_);
    stopping_ = true;
    changed_.notify_all();
}

void PaintCrew::share(int count, const std::function<void(int)>& piece) {
    Lock lock(mutex_);
    piece_ = &piece;
    count_ = count;
    next_ = 0;
    done_ = 0;
    if (count > 1)
        changed_.notify_all();
    work(lock);
    changed_.wait(lock, [&] { return done_ == count_; });
    piece_ = nullptr;
    count_ = 0;
}

void PaintCrew::work(Lock& lock) {
    while (next_ < count_) {
        const int index = next_++;
        lock.unlock();
        (*piece_)(index);
        lock.lock();
        if (++done_ == count_)
            changed_.notify_all();
    }
}

} // namespace qm
