/*
 * Turns an exception in flight into the class name, message and error number that the handlers log
 * and classify.
 */
#include "common/exception_handler.h"

#include "common/tv_exception.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace {

QString demangledName(const std::type_info &type)
{
    int status = 0;
    // __cxa_demangle allocates with malloc, so the result is released with std::free; when
    // demangling fails, the mangled type name is used.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && name ? QString::fromLatin1(name.get()) : QString::fromLatin1(type.name());
}

} // namespace

ExceptionHandler::Failure ExceptionHandler::describe(std::exception_ptr exception)
{
    try {
        std::rethrow_exception(exception);
    } catch (const DatabaseException &error) {
        return {error.className(), error.message(), error.nativeCode(), error.writeInDoubt()};
    } catch (const TVException &error) {
        return {error.className(), error.message(), 0};
    } catch (const std::exception &error) {
        return {demangledName(typeid(error)), QString::fromLocal8Bit(error.what()), 0};
    } catch (...) {
        return {QStringLiteral("unknown"), QStringLiteral("Unknown exception"), 0};
    }
}
