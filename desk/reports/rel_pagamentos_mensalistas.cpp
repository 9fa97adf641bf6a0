/*
 * Builds the subscriber payments filter window, with a masked month/year field and an optional
 * plan list, and generates the report. Each show resets the month to the current one and reloads
 * the plans. Gerar turns the field into a month, adds the plan only when its box is checked,
 * queries RelatorioPagamentosMensalistas and hands the result to apresenta.
 */
#include "desk/reports/rel_pagamentos_mensalistas.h"

#include "common/valores_digitados.h"
#include "desk/reports/documento_pagamentos_mensalistas.h"
#include "desk/reports/filtros_janela.h"
#include "desk/reports/opcoes_filtro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

TRelPagamentosMensalistas::TRelPagamentosMensalistas(const QSqlDatabase &db, QWidget *parent)
    : TJanelaRelatorio(db, tr("  RELATÓRIO DE PAGAMENTOS"), parent), m_edtMes(new QLineEdit(this)),
      m_chkPlano(new QCheckBox(tr("Plano:"), this)), m_cmbPlano(new QComboBox(this))
{
    m_edtMes->setObjectName(QStringLiteral("edtMes"));
    // The mask takes two digits, a slash and four digits, and shows _ in the blanks.
    m_edtMes->setInputMask(QStringLiteral("99/9999;_"));
    m_chkPlano->setObjectName(QStringLiteral("chkPlano"));
    m_cmbPlano->setObjectName(QStringLiteral("cmbPlano"));
    campos()->addRow(new QLabel(tr("Mês/Ano referência:"), this), m_edtMes);
    campos()->addRow(m_chkPlano, m_cmbPlano);
    monta({m_edtMes, m_chkPlano, m_cmbPlano});
}

void TRelPagamentosMensalistas::showEvent(QShowEvent *event)
{
    m_edtMes->setText(QDate::currentDate().toString(QStringLiteral("MM/yyyy")));
    FiltrosJanela::recarrega(m_cmbPlano, OpcoesFiltro(db()).planos());
    TJanelaRelatorio::showEvent(event);
    m_edtMes->setFocus();
}

void TRelPagamentosMensalistas::Gerar()
{
    const std::optional<QDate> mes = ValoresDigitados::mesAno(m_edtMes->text());
    // An unreadable month keeps the window open with the text selected for retyping, and nothing
    // is queried.
    if (!mes) {
        ambiente().mensagem(2, tr("DADOS INCORRETOS"), tr("Digite corretamente o MÊS (mês/ano)."));
        m_edtMes->setFocus();
        m_edtMes->selectAll();
        return;
    }
    RelatorioPagamentosMensalistas::Filtro filtro;
    filtro.mes = *mes;
    if (m_chkPlano->isChecked())
        filtro.plano = m_cmbPlano->currentData().toInt();

    const RelatorioPagamentosMensalistas::Resultado resultado = RelatorioPagamentosMensalistas(db()).consulta(filtro);
    // The combo's text goes to the title whether or not the plan box is checked.
    const QString titulo = DocumentoPagamentosMensalistas::titulo(filtro, m_cmbPlano->currentText());
    apresenta<DocumentoPagamentosMensalistas>(resultado.linhas.isEmpty(), titulo, resultado);
}
