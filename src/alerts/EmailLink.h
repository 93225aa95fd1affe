// CEmailLink: the mail connection the sender thread drives, so that the queue needs nothing of
// the client that speaks SMTP. Called on the sender thread only, except Abort.
#pragma once

#include <string>

#include "alerts/QueuedMail.h"

class CEmailLink {
public:
    virtual ~CEmailLink() = default;
    // Opens a connection to the mail's server with its login (when it asks for one).
    virtual bool Connect(const tagQUEUED_MAIL& mail) = 0;
    virtual bool IsConnected() const = 0;
    // Sends the mail over the open connection.
    virtual bool SendCurrent(const tagQUEUED_MAIL& mail) = 0;
    virtual void CloseSmtp() = 0;
    virtual std::string GetLastErrorText() const = 0;
    // The last SendCurrent failed on a reply that says trying again would meet the same (5xx).
    virtual bool IsPermanentFailure() const = 0;
    // The recipients the server refused in the last SendCurrent, as one text; empty when none.
    virtual std::string GetRefusedText() const = 0;
    // Any thread: ends the call in progress soon, as a failure.
    virtual void Abort() = 0;
};
