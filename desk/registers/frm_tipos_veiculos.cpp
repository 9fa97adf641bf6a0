/*
 * Builds and runs the register form for vehicle types and their tariff tables. Every editable
 * field is stored in m_campos under its column name, so the layout, signal wiring, mostraTipo,
 * leTela, campo and ordemEnter all find fields by the same keys. Showing a record fills the fields
 * inside preenchendo, then sets which pernoite parts are enabled and reprices the preview. Each
 * later edit calls campoAlterado and reprices. Saving reads the screen over the stored record,
 * writes it through TiposVeiculosOperacoes, reloads the list and reports the saved row by its id.
 */
#include "desk/registers/frm_tipos_veiculos.h"

#include "common/database_connection.h"
#include "common/validacao_cadastro.h"
#include "common/widgets/cor_delegate.h"
#include "desk/registers/campo_moeda.h"
#include "desk/registers/previsao_preco.h"
#include "desk/registers/tipos_veiculos_operacoes.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <variant>

namespace {

// Creates a masked clock entry with '_' as the blank character. When nothing is typed its text has
// no digits, and TTipoVeiculo::valida treats that as a blank field rather than a typing error.
QLineEdit *campoHora(QWidget *pai)
{
    auto *campo = new QLineEdit(pai);
    campo->setInputMask(QStringLiteral("90:00;_"));
    campo->setMaximumWidth(60);
    return campo;
}

} // namespace

// Fields are created first because the layout lambdas and the signal loop below find them in
// m_campos by column name.
TFrmTiposVeiculos::TFrmTiposVeiculos(DatabaseConnection *conexao, QWidget *parent)
    : TFrmCadastro(tr("  TIPOS DE VEÍCULOS"), parent), m_conexao(conexao), m_txtDescricao(new QLineEdit(this)),
      m_cmbCor(new QComboBox(this)), m_cmbAplicacao(new QComboBox(this)),
      m_radClassica(new QRadioButton(tr("Clássica"), this)),
      m_chkPrimeiraHoraImperativo(new QCheckBox(tr("Não converte em diária/pernoite"), this)),
      m_chkPernoiteLimitar(new QCheckBox(tr("Limitar pernoite"), this)), m_lblPrevisaoFalha(new QLabel(this))
{
    setObjectName(QStringLiteral("FrmTiposVeiculos"));
    m_txtDescricao->setMaxLength(50);
    // Each colour shows its translated name and carries its numeric value as item data, which
    // leTela stores in Cor. The combo rows follow the order of CoresPatio::todas(), so the index
    // from CoresPatio::posicao in mostraTipo selects the matching row.
    for (const CoresPatio::Cor &cor : CoresPatio::todas())
        m_cmbCor->addItem(QCoreApplication::translate("CoresPatio", cor.nome), cor.valor);
    m_cmbCor->setItemDelegate(new CorDelegate(m_cmbCor));
    // The item data "N" or "C" is what leTela writes to Aplicacao. mostraTipo chooses the second
    // row only for "C", so any other stored code shows as NORMAL.
    m_cmbAplicacao->addItem(tr("NORMAL"), QStringLiteral("N"));
    m_cmbAplicacao->addItem(tr("CONVÊNIO"), QStringLiteral("C"));

    // Each key must equal the record's column name, because every later lookup uses these strings.
    // Tolerancia is created with CampoNumero(2, ...) while the other number columns use 9.
    m_campos = {
        {QStringLiteral("Descricao"), m_txtDescricao},
        {QStringLiteral("Lotacao"), CampoNumero(9, this)},
        {QStringLiteral("Cor"), m_cmbCor},
        {QStringLiteral("Aplicacao"), m_cmbAplicacao},
        {QStringLiteral("Tipo"), m_radClassica},
        {QStringLiteral("CortesiaMinutos"), CampoNumero(9, this)},
        {QStringLiteral("Tolerancia"), CampoNumero(2, this)},
        {QStringLiteral("PrimeiraHoraMinutos"), CampoNumero(9, this)},
        {QStringLiteral("PrimeiraHoraImperativo"), m_chkPrimeiraHoraImperativo},
        {QStringLiteral("HorasPernoite"), CampoNumero(9, this)},
        {QStringLiteral("PernoiteLimitar"), m_chkPernoiteLimitar},
        {QStringLiteral("HorasDiaria"), CampoNumero(9, this)},
    };
    // The eleven amount columns share one TCampoMoeda setup and are added after the initializer
    // list. mostraTipo and leTela cast them back to TCampoMoeda.
    for (const char *coluna : {"Valor15min", "Valor15minAdicional", "Valor30min", "Valor30minAdicional",
                               "PrimeiraHoraValor", "ValorHora", "ValorHoraAdicional", "ValorPernoite", "ValorDiaria",
                               "TurnoManhaValor", "TurnoTardeValor"}) {
        auto *moeda = new TCampoMoeda(this);
        moeda->setMaximumWidth(110);
        m_campos.insert(QLatin1String(coluna), moeda);
    }
    // The six clock columns get the masked entry. mostraTipo and leTela handle them as plain
    // QLineEdit text.
    for (const char *coluna : {"PernoiteEntrada", "PernoiteSaida", "TurnoManhaEntrada", "TurnoManhaSaida",
                               "TurnoTardeEntrada", "TurnoTardeSaida"})
        m_campos.insert(QLatin1String(coluna), campoHora(this));
    // Runs after every insertion so the amount and clock fields are named too. Each widget's
    // object name is its column.
    for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it)
        it.value()->setObjectName(it.key());

    // The table as rows of captions and fields, read like a sentence.
    auto *grade = new QGridLayout;
    // Each call of linha takes the next grid row, so the order of the calls below is the order on
    // screen.
    int linhaGrade = 0;
    // A row mixes captions and widgets. A const char * becomes a label translated with tr(), so
    // captions are marked with QT_TR_NOOP. A widget is placed as it is. The trailing stretch keeps
    // the parts packed to the left.
    const auto linha = [&](std::initializer_list<std::variant<const char *, QWidget *>> partes) {
        auto *caixa = new QHBoxLayout;
        for (const auto &parte : partes) {
            if (std::holds_alternative<QWidget *>(parte)) {
                caixa->addWidget(std::get<QWidget *>(parte));
            } else {
                auto *rotulo = new QLabel(tr(std::get<const char *>(parte)), this);
                caixa->addWidget(rotulo);
            }
        }
        caixa->addStretch();
        grade->addLayout(caixa, linhaGrade++, 0);
    };
    // Shorthand lookup for building rows. Each name must be a key inserted above.
    const auto c = [this](const char *coluna) { return m_campos.value(QLatin1String(coluna)); };
    linha({QT_TR_NOOP("Descrição"), c("Descricao")});
    linha({QT_TR_NOOP("Lotação"), c("Lotacao"), QT_TR_NOOP("Cor (lista do pátio)"), c("Cor"), QT_TR_NOOP("Aplicação"),
           c("Aplicacao")});
    linha({QT_TR_NOOP("Tipo de tarifação:"), c("Tipo")});
    linha({QT_TR_NOOP("1 - Cortesia até:"), c("CortesiaMinutos"), QT_TR_NOOP("minutos, tolerância de:"),
           c("Tolerancia"), QT_TR_NOOP("minutos.")});
    linha({QT_TR_NOOP("2 - Valor dos primeiros 15 minutos:"), c("Valor15min"), QT_TR_NOOP(", seguintes:"),
           c("Valor15minAdicional")});
    linha({QT_TR_NOOP("3 - Valor dos primeiros 30 minutos:"), c("Valor30min"), QT_TR_NOOP(", seguintes:"),
           c("Valor30minAdicional")});
    linha({QT_TR_NOOP("4 - Os primeiros "), c("PrimeiraHoraMinutos"), QT_TR_NOOP("minutos, valor:"),
           c("PrimeiraHoraValor"), c("PrimeiraHoraImperativo")});
    linha({QT_TR_NOOP("5 - Valor da hora:"), c("ValorHora"), QT_TR_NOOP(", seguintes:"), c("ValorHoraAdicional")});
    // These captions are built as widgets, not passed as text. They are kept in m_limitePernoite
    // and m_janelaPernoite, so habilitaPernoite enables or disables them together with their
    // fields.
    auto *ate = new QLabel(tr(", até:"), this);
    auto *horas = new QLabel(tr("horas."), this);
    linha({QT_TR_NOOP("6 - Valor pernoite:"), c("ValorPernoite"), ate, c("HorasPernoite"), horas});
    // The hours-limit parts of pernoite. They are enabled only while PernoiteLimitar is unchecked.
    m_limitePernoite = {ate, c("HorasPernoite"), horas};
    auto *das = new QLabel(tr("Das:"), this);
    auto *as = new QLabel(tr("às"), this);
    linha({c("PernoiteLimitar"), das, c("PernoiteEntrada"), as, c("PernoiteSaida")});
    // The time-window parts of pernoite. They are enabled only while PernoiteLimitar is checked,
    // matching dadosTarifacao, which sends the engine either the window or HorasPernoite.
    m_janelaPernoite = {das, c("PernoiteEntrada"), as, c("PernoiteSaida")};
    linha({QT_TR_NOOP("7 - Valor diária:"), c("ValorDiaria"), QT_TR_NOOP(", até:"), c("HorasDiaria"),
           QT_TR_NOOP("horas.")});
    linha({QT_TR_NOOP("8 - Manhã, das:"), c("TurnoManhaEntrada"), QT_TR_NOOP("às"), c("TurnoManhaSaida"),
           QT_TR_NOOP(", valor:"), c("TurnoManhaValor")});
    linha({QT_TR_NOOP("9 - Tarde, das:"), c("TurnoTardeEntrada"), QT_TR_NOOP("às"), c("TurnoTardeSaida"),
           QT_TR_NOOP(", valor:"), c("TurnoTardeValor")});

    // The preview beside the table.
    auto *previsao = new QGroupBox(tr("Quanto custa (entrada às 08:00)"), this);
    previsao->setObjectName(QStringLiteral("pnlPrevisao"));
    auto *gradePrevisao = new QGridLayout(previsao);
    // One preview row per stay. calcular is called with default data here only to get the stay
    // captions, and row i of its result belongs to stay i of permanencias().
    const QList<int> permanencias = TPrevisaoPreco::permanencias();
    const QList<TPrevisaoPreco::Linha> rotulos = TPrevisaoPreco::calcular({});
    for (int i = 0; i < permanencias.size(); ++i) {
        gradePrevisao->addWidget(new QLabel(rotulos.at(i).permanencia, previsao), i, 0);
        auto *valor = new QLabel(previsao);
        valor->setObjectName(QStringLiteral("lblPrevisao%1").arg(i));
        valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        valor->setMinimumWidth(110);
        gradePrevisao->addWidget(valor, i, 1);
        // The value labels are kept in stay order, and atualizaPrevisao indexes them by the same
        // i.
        m_lblPrevisao << valor;
    }
    m_lblPrevisaoFalha->setObjectName(QStringLiteral("lblPrevisaoFalha"));
    m_lblPrevisaoFalha->setWordWrap(true);
    m_lblPrevisaoFalha->setStyleSheet(QStringLiteral("color: #B00000;"));
    m_lblPrevisaoFalha->setMaximumWidth(220);
    // The failure message sits in the row after the last stay and spans both columns. The stretch
    // on the following row keeps the rows packed at the top of the box.
    gradePrevisao->addWidget(m_lblPrevisaoFalha, static_cast<int>(permanencias.size()), 0, 1, 2);
    gradePrevisao->setRowStretch(static_cast<int>(permanencias.size()) + 1, 1);

    auto *tabelaEPrevisao = new QHBoxLayout;
    // The tariff table takes the extra width (stretch 1). The preview keeps its own size and is
    // aligned to the top.
    tabelaEPrevisao->addLayout(grade, 1);
    tabelaEPrevisao->addWidget(previsao, 0, Qt::AlignTop);
    areaCampos()->addLayout(tabelaEPrevisao);
    areaCampos()->addStretch();

    // Any change starts an edit and prices the table again.
    const auto alterado = [this] {
        campoAlterado();
        atualizaPrevisao();
    };
    // Fields are wired by kind: line edits, including amount and clock fields, on textChanged;
    // combos on currentIndexChanged; the radio button and both check boxes on toggled. A widget of
    // none of these kinds stays unconnected.
    for (QWidget *w : std::as_const(m_campos)) {
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            connect(edit, &QLineEdit::textChanged, this, alterado);
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            connect(combo, &QComboBox::currentIndexChanged, this, alterado);
        else if (auto *botao = qobject_cast<QAbstractButton *>(w))
            connect(botao, &QAbstractButton::toggled, this, alterado);
    }
    // Connected after the loop, so toggling PernoiteLimitar first runs the general handler (edit
    // and repricing) and then switches which pernoite parts are enabled.
    connect(m_chkPernoiteLimitar, &QCheckBox::toggled, this, &TFrmTiposVeiculos::habilitaPernoite);
    instalaEnter();
    resize(1100, 560);
}

// QHash::value gives nullptr for a column with no field.
QWidget *TFrmTiposVeiculos::campo(const QString &coluna) const { return m_campos.value(coluna); }

// linha must be a valid index into m_tipos, the list filled by carrega.
QString TFrmTiposVeiculos::textoLinha(int linha) const { return m_tipos.at(linha).Descricao; }

// Replaces the cached list with a fresh read. The row numbers used by mostra, grava, exclui and
// textoLinha refer to this list.
void TFrmTiposVeiculos::carrega() { m_tipos = TiposVeiculosOperacoes(m_conexao->database()).listar(); }

void TFrmTiposVeiculos::mostra(int linha) { mostraTipo(m_tipos.at(linha)); }

// A new type shows a default-constructed record, so every field starts from TTipoVeiculo's
// defaults.
void TFrmTiposVeiculos::mostraNovo() { mostraTipo(TTipoVeiculo{}); }

void TFrmTiposVeiculos::mostraTipo(const TTipoVeiculo &t)
{
    // Fields are set inside preenchendo. habilitaPernoite and atualizaPrevisao then run once,
    // after the fill, on the complete screen.
    preenchendo([&] {
        // texto casts the column's widget to QLineEdit and moeda casts it to TCampoMoeda, so each
        // helper may only be used with a column created as that kind.
        const auto texto = [this](const char *coluna, const QString &valor) {
            static_cast<QLineEdit *>(m_campos.value(QLatin1String(coluna)))->setText(valor);
        };
        const auto moeda = [this](const char *coluna, Money valor) {
            static_cast<TCampoMoeda *>(m_campos.value(QLatin1String(coluna)))->setValor(valor);
        };
        texto("Descricao", t.Descricao);
        texto("Lotacao", QString::number(t.Lotacao));
        // A colour outside the list leaves the previous choice, which a save then stores.
        if (const int cor = CoresPatio::posicao(t.Cor); cor >= 0)
            m_cmbCor->setCurrentIndex(cor);
        else if (m_cmbCor->currentIndex() < 0)
            m_cmbCor->setCurrentIndex(0);
        m_cmbAplicacao->setCurrentIndex(t.Aplicacao == QLatin1String("C") ? 1 : 0);
        // Only the stored Tipo "CLASSICA" checks the radio button.
        m_radClassica->setChecked(t.Tipo == QLatin1String("CLASSICA"));
        texto("CortesiaMinutos", QString::number(t.CortesiaMinutos));
        texto("Tolerancia", QString::number(t.Tolerancia));
        moeda("Valor15min", t.Valor15min);
        moeda("Valor15minAdicional", t.Valor15minAdicional);
        moeda("Valor30min", t.Valor30min);
        moeda("Valor30minAdicional", t.Valor30minAdicional);
        texto("PrimeiraHoraMinutos", QString::number(t.PrimeiraHoraMinutos));
        moeda("PrimeiraHoraValor", t.PrimeiraHoraValor);
        m_chkPrimeiraHoraImperativo->setChecked(t.PrimeiraHoraImperativo);
        moeda("ValorHora", t.ValorHora);
        moeda("ValorHoraAdicional", t.ValorHoraAdicional);
        moeda("ValorPernoite", t.ValorPernoite);
        texto("HorasPernoite", QString::number(t.HorasPernoite));
        m_chkPernoiteLimitar->setChecked(t.PernoiteLimitar);
        texto("PernoiteEntrada", t.PernoiteEntrada);
        texto("PernoiteSaida", t.PernoiteSaida);
        moeda("ValorDiaria", t.ValorDiaria);
        texto("HorasDiaria", QString::number(t.HorasDiaria));
        texto("TurnoManhaEntrada", t.TurnoManhaEntrada);
        texto("TurnoManhaSaida", t.TurnoManhaSaida);
        moeda("TurnoManhaValor", t.TurnoManhaValor);
        texto("TurnoTardeEntrada", t.TurnoTardeEntrada);
        texto("TurnoTardeSaida", t.TurnoTardeSaida);
        moeda("TurnoTardeValor", t.TurnoTardeValor);
    });
    // Runs after the fill so the enabled pernoite parts follow the loaded PernoiteLimitar.
    habilitaPernoite();
    atualizaPrevisao();
}

// Overwrites t's fields from the screen and does not call valida. Number fields go through toInt,
// which yields 0 for empty or unparsable text, so only an unreadable amount produces a failure.
// Tipo is written only when the radio is checked; otherwise t keeps the Tipo it came with.
std::optional<TFalhaCadastro> TFrmTiposVeiculos::leTela(TTipoVeiculo &t) const
{
    const auto texto = [this](const char *coluna) {
        return static_cast<QLineEdit *>(m_campos.value(QLatin1String(coluna)))->text();
    };
    std::optional<TFalhaCadastro> falha;
    // Captures falha by reference so only the first unreadable amount is reported. Later
    // unreadable amounts just leave their destination unchanged, and the remaining fields are
    // still read.
    const auto moeda = [&](const char *coluna, Money &destino) {
        const std::optional<Money> valor = static_cast<TCampoMoeda *>(m_campos.value(QLatin1String(coluna)))->valor();
        if (valor)
            destino = *valor;
        else if (!falha)
            falha = ValidacaoCadastro::valorInvalido(TTipoVeiculo::legenda(QLatin1String(coluna)), QLatin1String(coluna));
    };
    t.Descricao = texto("Descricao");
    t.Lotacao = texto("Lotacao").toInt();
    // Cor and Aplicacao come from the item data, not from the text shown.
    t.Cor = m_cmbCor->currentData().toInt();
    t.Aplicacao = m_cmbAplicacao->currentData().toString();
    if (m_radClassica->isChecked())
        t.Tipo = QStringLiteral("CLASSICA");
    t.CortesiaMinutos = texto("CortesiaMinutos").toInt();
    t.Tolerancia = texto("Tolerancia").toInt();
    moeda("Valor15min", t.Valor15min);
    moeda("Valor15minAdicional", t.Valor15minAdicional);
    moeda("Valor30min", t.Valor30min);
    moeda("Valor30minAdicional", t.Valor30minAdicional);
    t.PrimeiraHoraMinutos = texto("PrimeiraHoraMinutos").toInt();
    moeda("PrimeiraHoraValor", t.PrimeiraHoraValor);
    t.PrimeiraHoraImperativo = m_chkPrimeiraHoraImperativo->isChecked();
    moeda("ValorHora", t.ValorHora);
    moeda("ValorHoraAdicional", t.ValorHoraAdicional);
    moeda("ValorPernoite", t.ValorPernoite);
    t.HorasPernoite = texto("HorasPernoite").toInt();
    t.PernoiteLimitar = m_chkPernoiteLimitar->isChecked();
    t.PernoiteEntrada = texto("PernoiteEntrada");
    t.PernoiteSaida = texto("PernoiteSaida");
    moeda("ValorDiaria", t.ValorDiaria);
    t.HorasDiaria = texto("HorasDiaria").toInt();
    t.TurnoManhaEntrada = texto("TurnoManhaEntrada");
    t.TurnoManhaSaida = texto("TurnoManhaSaida");
    moeda("TurnoManhaValor", t.TurnoManhaValor);
    t.TurnoTardeEntrada = texto("TurnoTardeEntrada");
    t.TurnoTardeSaida = texto("TurnoTardeSaida");
    moeda("TurnoTardeValor", t.TurnoTardeValor);
    return falha;
}

// Checked enables the time window and disables the hours limit; unchecked does the reverse.
void TFrmTiposVeiculos::habilitaPernoite()
{
    const bool limitar = m_chkPernoiteLimitar->isChecked();
    for (QWidget *w : std::as_const(m_janelaPernoite))
        w->setEnabled(limitar);
    for (QWidget *w : std::as_const(m_limitePernoite))
        w->setEnabled(!limitar);
}

// Reprices on every change. Example: with an unreadable ValorHora, leTela fails, the failure text
// appears in red, linhas is empty and every value label shows "—".
void TFrmTiposVeiculos::atualizaPrevisao()
{
    TTipoVeiculo t;
    std::optional<TFalhaCadastro> falha = leTela(t);
    if (!falha) {
        // A blank description would make valida fail before any tariff check. A placeholder lets
        // the preview still check and price the tariff values.
        if (t.Descricao.trimmed().isEmpty())
            t.Descricao = QStringLiteral("-"); // the name does not change a price
        // valida runs only when every amount was read. The message shown is therefore the first
        // failure of leTela, or else the first of valida.
        falha = t.valida();
    }
    m_lblPrevisaoFalha->setText(falha ? falha->texto : QString());
    // No pricing is attempted when there is a failure. The empty list sends every label to the "—"
    // branch.
    const QList<TPrevisaoPreco::Linha> linhas = falha ? QList<TPrevisaoPreco::Linha>()
                                                      : TPrevisaoPreco::calcular(t.dadosTarifacao());
    for (int i = 0; i < m_lblPrevisao.size(); ++i) {
        // A stay the engine refused shows its error text in place of a value.
        if (i >= linhas.size())
            m_lblPrevisao.at(i)->setText(QStringLiteral("—"));
        else if (!linhas.at(i).erro.isEmpty())
            m_lblPrevisao.at(i)->setText(linhas.at(i).erro);
        else
            m_lblPrevisao.at(i)->setText(linhas.at(i).valor.toString());
    }
}

std::optional<TFalhaCadastro> TFrmTiposVeiculos::grava(bool novo, int *linhaGravada)
{
    TTipoVeiculo t = novo || linhaAtual() < 0 ? TTipoVeiculo{} : m_tipos.at(linhaAtual());
    if (auto falha = leTela(t))
        return falha;
    const TiposVeiculosOperacoes ops(m_conexao->database());
    if (auto falha = ops.gravar(t))
        return falha;
    carrega();
    *linhaGravada = posicaoDoId(m_tipos, t.id);
    return std::nullopt;
}

// Asks the database for an impediment first and shows it without asking the user anything. Only
// then comes confirmation and the delete. Returns true only when excluir reports no failure.
bool TFrmTiposVeiculos::exclui(int linha)
{
    // A reference into m_tipos. It stays valid because nothing here reloads the list.
    const TTipoVeiculo &t = m_tipos.at(linha);
    const TiposVeiculosOperacoes ops(m_conexao->database());
    if (auto falha = ops.impedimentoExclusao(t.id)) {
        mostraFalha(*falha);
        return false;
    }
    if (!confirmaExclusao(t.Descricao))
        return false;
    if (auto falha = ops.excluir(t.id)) {
        mostraFalha(*falha);
        return false;
    }
    return true;
}

// Enter order differs from the screen. HorasPernoite follows ValorPernoite, and the
// PernoiteLimitar group comes after the diária fields. Each name must be a key of m_campos.
QList<QWidget *> TFrmTiposVeiculos::ordemEnter() const
{
    QList<QWidget *> ordem;
    for (const char *coluna :
         {"Descricao", "Lotacao", "Cor", "Aplicacao", "Tipo", "CortesiaMinutos", "Tolerancia", "Valor15min",
          "Valor15minAdicional", "Valor30min", "Valor30minAdicional", "PrimeiraHoraMinutos", "PrimeiraHoraValor",
          "PrimeiraHoraImperativo", "ValorHora", "ValorHoraAdicional", "ValorPernoite", "HorasPernoite", "ValorDiaria",
          "HorasDiaria", "PernoiteLimitar", "PernoiteEntrada", "PernoiteSaida", "TurnoManhaEntrada", "TurnoManhaSaida",
          "TurnoManhaValor", "TurnoTardeEntrada", "TurnoTardeSaida", "TurnoTardeValor"})
        ordem << m_campos.value(QLatin1String(coluna));
    return ordem;
}
