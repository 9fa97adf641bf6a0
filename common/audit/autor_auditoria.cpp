/*
 * Holds the author set at login behind one mutex, so a reader on any thread gets a whole pair.
 * Until a positive id is set, atual answers user 0 with the program's name in lower case, and
 * evento stamps that author onto a new event.
 */
#include "common/audit/autor_auditoria.h"

#include <QCoreApplication>

#include <mutex>

namespace {

std::mutex trava;
AutorAuditoria definido;

} // namespace

AutorAuditoria AutorAuditoria::atual()
{
    std::lock_guard<std::mutex> guarda(trava);
    if (definido.idUsuario > 0)
        return definido;
    return AutorAuditoria{0, QCoreApplication::applicationName().toLower()};
}

void AutorAuditoria::define(int idUsuario, const QString &usuario)
{
    std::lock_guard<std::mutex> guarda(trava);
    definido = idUsuario > 0 ? AutorAuditoria{idUsuario, usuario} : AutorAuditoria{};
}

EventoAuditoria AutorAuditoria::evento(const char *tipo)
{
    const AutorAuditoria autor = atual();
    EventoAuditoria e;
    e.tipo = QString::fromLatin1(tipo);
    e.idUsuario = autor.idUsuario;
    e.usuario = autor.usuario;
    return e;
}
