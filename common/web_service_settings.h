#pragma once

#include <QString>

// Where the programs reach the web service that keeps the cloud backups and sends the
// subscribers' e-mails, as read from CONFIG.ini ([WEB]).
struct WebServiceSettings
{
    QString url;    // base address; the requests' paths are appended to it
    QString key;    // the installation's account key: a secret, never logged or shown
    QString caFile; // optional PEM file of certificate authorities trusted besides the system's

    bool complete() const { return !url.trimmed().isEmpty() && !key.isEmpty(); }
};
