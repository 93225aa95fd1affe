#include "history/StoragePurgeThread.h"

CStoragePurgeThread::CStoragePurgeThread(std::string optionListPath, StorageFinder finder)
    : m_strOptionList(std::move(optionListPath)), m_finder(std::move(finder)) {}
CStoragePurgeThread::~CStoragePurgeThread() = default;
void CStoragePurgeThread::AddRequest(const std::string&, int, bool) {}
void CStoragePurgeThread::Stop() {}
void CStoragePurgeThread::Restart() {}
bool CStoragePurgeThread::HasUnfinishedCompaction(const std::string&) const { return false; }
size_t CStoragePurgeThread::GetQueuedCount() const { return 0; }
bool CStoragePurgeThread::IsListedOption(const OptionSet*, std::string_view) { return true; }
CStoragePurgeThread::OptionSet CStoragePurgeThread::ReadOptionList(const std::string&) { return {}; }
void SetPurgeThread(std::shared_ptr<CStoragePurgeThread>) {}
std::shared_ptr<CStoragePurgeThread> GetPurgeThread() { return {}; }
