/*
 * Two decision functions for the attendance window that read no state of their own: action maps a
 * key, its Shift, Ctrl and Alt modifiers, the page and the yard list's focus to an Action, and
 * escape picks what Esc does from an EscState. The window runs whatever they return.
 */
#include "desk/app/desk_keys.h"

DeskKeys::Action DeskKeys::action(int key, Qt::KeyboardModifiers modifiers, Page page, bool yardFocused)
{
    // Other modifiers, such as the keypad one, are masked off, so keypad Enter with Ctrl still
    // gives ToggleMenu.
    const Qt::KeyboardModifiers relevant = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (relevant == Qt::ControlModifier && (key == Qt::Key_Return || key == Qt::Key_Enter))
        return ToggleMenu;
    if (relevant == Qt::ShiftModifier && key == Qt::Key_F12)
        return QuickServiceOrder;
    // Shift+Enter gives YardLabels only on the entry page with the yard list focused; anywhere
    // else it falls through to None below.
    if (relevant == Qt::ShiftModifier && (key == Qt::Key_Return || key == Qt::Key_Enter) && yardFocused
        && page == Entrada)
        return YardLabels;
    // Any other modified key, Ctrl+F1 for example, does nothing here.
    if (relevant != Qt::NoModifier)
        return None;
    // Decided before the page, so Esc is the same on every page.
    if (key == Qt::Key_Escape)
        return Escape;

    switch (page) {
    case Entrada:
        switch (key) {
        case Qt::Key_F1: return FocusYard;
        case Qt::Key_F2: return CancelStay;
        case Qt::Key_F3: return PlateNotes;
        case Qt::Key_F4: return MonthlyPayment;
        case Qt::Key_F5: return SellVoucher;
        case Qt::Key_F6: return LostTicket;
        case Qt::Key_F7: return Receipts;
        case Qt::Key_F8: return CashRegister;
        case Qt::Key_F9: return Conference;
        case Qt::Key_F10: return Agreement;
        case Qt::Key_F11: return Voucher;
        case Qt::Key_F12: return ServicesPage;
        case Qt::Key_Delete: return yardFocused ? CancelStay : None;
        default: return None;
        }
    case Pagamento:
        switch (key) {
        case Qt::Key_F6: return PayInvoice;
        case Qt::Key_F7: return PayCash;
        case Qt::Key_F8: return PayCredit;
        case Qt::Key_F9: return PayDebit;
        case Qt::Key_F10: return PayPix;
        case Qt::Key_F11: return PayCheque;
        case Qt::Key_F12: return PayApplication;
        default: return None;
        }
    case Servicos:
        switch (key) {
        case Qt::Key_F7: return ServiceAdd;
        case Qt::Key_F8: return ServiceEdit;
        case Qt::Key_F9: return ServiceDelete;
        case Qt::Key_F10: return ServicePayment;
        case Qt::Key_F11: return ServiceAgreement;
        case Qt::Key_F12: return ServiceVoucher;
        case Qt::Key_Return:
        case Qt::Key_Enter: return ServiceEdit;
        default: return None;
        }
    // PgtoMensal, Recibos and VendaVoucher have no keys of their own here.
    default:
        return None;
    }
}

DeskKeys::EscAction DeskKeys::escape(const EscState &state)
{
    if (state.suggestionsOpen)
        return CloseSuggestions;
    if (state.menuOpen)
        return CloseMenu;
    if (state.yardFocused)
        return ReturnToIdle;
    if (state.page != Entrada)
        return ReturnToIdle;
    // Anything typed in the plate, vehicle type or description keeps Esc from asking to quit.
    if (!state.plateEmpty || !state.vehicleTypeEmpty || !state.descriptionEmpty)
        return ReturnToIdle;
    return AskToQuit;
}
