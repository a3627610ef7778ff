#include "engine/storage/PictureDecoder.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/storage/Files.h"

namespace mg {
namespace {

struct Job {
    std::filesystem::path from, copy;
    PictureDecoder::Decoded result;
    PictureDecoder::OnDecoded reply;
    bool isDone = false;

    void Carry() {
        if (!from.empty()) {
            result.bytes = Files::Read(from).value_or("");
            if (!result.bytes.empty()) result.file = from;
        }
        result.picture = Bitmap::DecodePng(result.bytes);
        if (result.picture && !copy.empty() && Files::ReplaceUnsynced(copy, result.bytes)) result.file = copy;
    }
};

// The jobs in the order asked for. The worker takes the first that is not done; only the main thread adds and removes.
class Worker {
public:
    ~Worker() { Stop(); }

    void Add(Job job) {
        {
            const std::scoped_lock lock(m_Mutex);
            m_Jobs.push_back(std::move(job));
            if (!m_Thread.joinable()) m_Thread = std::thread([this] { Run(); });
        }
        m_Changed.notify_all();
    }

    // The answered jobs leave the list before their replies run, since a reply may ask for another picture.
    void Deliver() {
        std::deque<Job> done;
        {
            const std::scoped_lock lock(m_Mutex);
            while (!m_Jobs.empty() && m_Jobs.front().isDone) {
                done.push_back(std::move(m_Jobs.front()));
                m_Jobs.pop_front();
            }
        }
        for (Job& job : done) job.reply(job.result);
    }

    void WaitUntilDone() {
        std::unique_lock lock(m_Mutex);
        m_Changed.wait(lock, [this] { return std::ranges::all_of(m_Jobs, &Job::isDone); });
    }

    bool IsEmpty() {
        const std::scoped_lock lock(m_Mutex);
        return m_Jobs.empty();
    }

    void Stop() {
        {
            const std::scoped_lock lock(m_Mutex);
            m_IsStopping = true;
        }
        m_Changed.notify_all();
        if (m_Thread.joinable()) m_Thread.join();
        m_Jobs.clear();
        m_IsStopping = false;
    }

private:
    void Run() {
        std::unique_lock lock(m_Mutex);
        while (true) {
            const auto job = std::ranges::find(m_Jobs, false, &Job::isDone);
            if (m_IsStopping) return;
            if (job == m_Jobs.end()) {
                m_Changed.wait(lock);
                continue;
            }
            // A deque keeps its elements in place as others are added at its end, and none leaves until done.
            // Only this thread touches a job's work before it is done.
            Job& taken = *job;
            lock.unlock();
            taken.Carry();
            lock.lock();
            taken.isDone = true;
            m_Changed.notify_all();
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::deque<Job> m_Jobs;
    std::thread m_Thread;
    bool m_IsStopping = false;
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

}  // namespace

void PictureDecoder::Read(std::filesystem::path file, OnDecoded reply) {
    TheWorker().Add({.from = std::move(file), .reply = std::move(reply)});
}

void PictureDecoder::Decode(std::string bytes, OnDecoded reply, std::filesystem::path copy) {
    TheWorker().Add({.copy = std::move(copy), .result = {std::move(bytes)}, .reply = std::move(reply)});
}

void PictureDecoder::Poll() { TheWorker().Deliver(); }

void PictureDecoder::WaitUntilIdle() { TheWorker().WaitUntilDone(); }

bool PictureDecoder::IsIdle() { return TheWorker().IsEmpty(); }

void PictureDecoder::Shutdown() { TheWorker().Stop(); }

}  // namespace mg
