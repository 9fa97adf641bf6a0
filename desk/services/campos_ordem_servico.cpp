/*
 * Sets up the widgets both order forms share, so their names, lengths, masks and list texts match.
 * Each function configures widgets the caller created, and botoes returns a new row layout for the
 * caller to add.
 */
#include "desk/services/campos_ordem_servico.h"

#include "common/valores_digitados.h"
#include "common/widgets/frm_cadastro.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

void CamposOrdemServico::cliente(QFormLayout *campos, QLineEdit *nome, QLineEdit *telefone, QLineEdit *data,
                                 QLineEdit *hora)
{
    nome->setObjectName(QStringLiteral("NomeCliente"));
    nome->setMaxLength(50);
    telefone->setObjectName(QStringLiteral("Telefone"));
    telefone->setMaxLength(15);
    data->setObjectName(QStringLiteral("DataEntrega"));
    // Each mask requires a digit in every place and shows "_" in the blanks; the text read back
    // keeps the "/" and ":" separators.
    data->setInputMask(QStringLiteral("99/99;_"));
    hora->setObjectName(QStringLiteral("HoraEntrega"));
    hora->setInputMask(QStringLiteral("99:99;_"));
    campos->addRow(tr("Nome do cliente"), nome);
    campos->addRow(tr("Telefone"), telefone);
    campos->addRow(tr("Data de entrega"), data);
    campos->addRow(tr("Hora de entrega"), hora);
}

void CamposOrdemServico::placa(QLineEdit *placa)
{
    placa->setObjectName(QStringLiteral("Placa"));
    placa->setMaxLength(8);
    TFrmCadastro::normalizaAoDigitar(placa, &ValoresDigitados::placa);
}

void CamposOrdemServico::tipos(QComboBox *lista, const QList<TTipoServico> &tipos)
{
    // Signals are blocked while the list is cleared, refilled and left with no current item, so
    // connected handlers react to none of those changes.
    const QSignalBlocker bloqueio(lista);
    lista->clear();
    for (int i = 0; i < tipos.size(); ++i)
        lista->addItem(QString::number(i + 1) + QStringLiteral(" - ") + tipos.at(i).Descricao, tipos.at(i).id);
    lista->setCurrentIndex(-1);
}

QHBoxLayout *CamposOrdemServico::botoes(QPushButton *cancelar, QPushButton *gravar)
{
    auto *linha = new QHBoxLayout;
    linha->addStretch();
    linha->addWidget(cancelar);
    linha->addWidget(gravar);
    return linha;
}
