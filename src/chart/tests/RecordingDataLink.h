// The charts' driver requests, kept instead of sent, while it lives.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "chart/ChartDataLink.h"
#include "foundation/ProgramObject.h"

// The object registers its own address as the charts' link and takes it back on destruction, so it
// must outlive the charts' requests; copying is deleted because a copy would not be the registered
// one.
class CRecordingDataLink : public CChartDataLink {
public:
    struct Request {
        std::string code;
        int type;  // -1: the quote
        bool operator==(const Request&) const = default;
    };

    CRecordingDataLink() { CProgramObject<CChartDataLink>::Install(this); }
    ~CRecordingDataLink() override { CProgramObject<CChartDataLink>::Remove(this); }
    CRecordingDataLink(const CRecordingDataLink&) = delete;
    CRecordingDataLink& operator=(const CRecordingDataLink&) = delete;

    void RequestStoredData(const std::shared_ptr<CStk>& stk, int type, const std::shared_ptr<CStk>&) override
    {
        // Only the code and type are kept, in call order; stk is dereferenced, so it must not be
        // null.
        m_requests.push_back({stk->GetCode(), type});
    }
    void RequestQuote(const std::shared_ptr<CStk>& stk, const std::shared_ptr<CStk>&) override
    {
        m_requests.push_back({stk->GetCode(), -1});
    }

    std::vector<Request> m_requests;
};
