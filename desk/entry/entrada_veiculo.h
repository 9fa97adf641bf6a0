#pragma once

#include "common/valores_digitados.h"
#include "desk/subscribers/mensalista_model.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QStringList>

#include <array>
#include <optional>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>

// What the desk learns about a plate before entering it: whether it is in the yard already,
// the subscriber behind it with the alert the operator sees, the plate's note, and the vehicle
// type and description to propose.
struct TPreparacaoEntrada
{
    enum AlertaMensalista { SemMensalista, Inadimplente, EntradaMensalista, SemVaga, ForaDoHorario };

    int IdMovimentoAberto = 0; // the plate has an open stay: it goes to the exit

    TMensalistaModel Mensalista; // Id 0 when the plate is no subscriber's
    int VeiculosNoPatio = 0;     // the subscriber's vehicles in the yard now
    bool DentroDoHorario = false;
    AlertaMensalista Situacao = SemMensalista;
    // The subscriber owes and is overdue: the settings' notice goes on the ticket.
    bool ImprimirInadimplencia = false;

    bool TemAnotacao = false;
    QString Anotacao;
    bool ImprimirAnotacao = false;
    bool ImpedirEntrada = false;

    // Defaults from the subscriber's vehicle or else from the plate's last stay (0 / empty
    // when neither gives one).
    int IdTipoPadrao = 0;
    QString DescricaoPadrao;
};

// What an entry asks for.
struct TDadosEntrada
{
    QString Placa;
    int IdTipoVeiculo = 0;
    QString Descricao;
    bool DescricaoOpcional = true;
};

// What an entry did. Only Gravada wrote anything.
struct TResultadoEntrada
{
    enum Situacao { Gravada, EmAberto, PlacaInvalida, FaltaTipo, TipoInativo, FaltaDescricao, NumeracaoEsgotada };

    Situacao situacao = PlacaInvalida;
    int IdMovimento = 0; // the new stay, or the open one (EmAberto)
    int NumeroCupom = 0;
    QDateTime Entrada;
    QString Placa;     // as stored
    QString Descricao; // as stored
    QString DescricaoTipo;
};

// The entry of a vehicle: the preparation that reads what the desk shows and proposes, and the
// entry itself, which draws the ticket number and writes the stay in one transaction under the
// settings row's lock, so that two desks never give two open stays one number nor open two stays
// of one plate. Plates are letters and digits; every value is bound. Database errors are thrown
// as DatabaseException.
class EntradaVeiculo
{
    Q_DECLARE_TR_FUNCTIONS(EntradaVeiculo)

public:
    static constexpr int MaiorCupom = 9998;
    static constexpr int TamanhoPlaca = ValoresDigitados::TamanhoPlaca;
    static constexpr int TamanhoDescricao = 50;

    explicit EntradaVeiculo(const QSqlDatabase &db) : m_db(db) {}

    // The desk takes a plate of more than 4 characters.
    static bool placaAceita(const QString &placa) { return placa.size() > 4; }

    // The vehicle types an entry may take (active, not an agreement's table), in the order the
    // server returns them: id and description.
    QList<QPair<int, QString>> tiposVeiculos() const;

    // The server's clock.
    QDateTime agora() const;
    // The settings a printout of the desk takes (mode, extra lines, the establishment's header).
    QSqlRecord configuracoesImpressao() const;

    // The open stay of the plate, or 0.
    int movimentoAberto(const QString &placa) const;
    // The plate's last stay (open or not), or 0.
    int ultimoMovimento(const QString &placa) const;

    // Everything the desk needs before the entry; when the plate is in the yard only
    // IdMovimentoAberto is filled.
    TPreparacaoEntrada preparar(const QString &placa) const;

    // Writes the stay with the next free ticket number (nothing is written unless Gravada).
    TResultadoEntrada gravar(const TDadosEntrada &dados) const;
    // Only for showing that the load tool catches a broken desk: entries draw their number
    // without locking the settings row. The desk never sets it.
    static void defineSorteioSemTrava(bool semTrava);

    // The average length in minutes of the plate's closed stays (0 when none).
    int tempoMedio(const QString &placa) const;

    // The colours of the four estimated-stay indicators for an average stay in minutes:
    // green above 1 minute, yellow above 180, orange above 370, red above 720, the rest grey.
    static constexpr int CorApagada = 14803425;
    static std::array<int, 4> coresIndicadores(int media);

    // The invented plate of a bicycle: five random digits from 0 to 8 and the seconds "ss".
    static QString placaBicicleta(QRandomGenerator &aleatorio, int segundos);
    // The position of the last caption that names a bicycle, or -1.
    static int tipoBicicleta(const QStringList &legendas);

    // The message of a refused entry: title and text.
    static QString titulo(TResultadoEntrada::Situacao situacao);
    static QString texto(TResultadoEntrada::Situacao situacao);

private:
    QSqlDatabase m_db;
};
