#include <csignal>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include <QCommandLineParser>
#include <QCoreApplication>

#include "simulator/Example.h"
#include "simulator/Simulator.h"
#include "simulator/Well.h"

namespace simulator {
namespace {

int NumberOption(const QCommandLineParser& parser, const QString& name, int maximum) {
    bool isNumber = false;
    const int value = parser.value(name).toInt(&isNumber);
    if (isNumber && value >= 0 && value <= maximum) return value;
    throw std::invalid_argument(QString("--%1 takes a number from 0 to %2").arg(name).arg(maximum).toStdString());
}

void PrintReady(const QString& port, const Identity& identity) {
    std::printf("Simulated tool %s (model %d, firmware day %d) is ready on %s\n", ExampleSerialNumber, identity.Model,
                identity.FirmwareDay, qPrintable(port));
    std::printf("Gradient stops of job 1:\n");
    for (const well::Stop& stop : well::Stops) std::printf("  %.2f hours  %4.0f ft\n", stop.Hours, stop.Depth);
    std::printf("Gas %.3f psi/ft down to %.0f ft, then oil %.3f psi/ft; %.3f DegC/ft\n", well::GasGradient,
                well::LiquidLevel, well::LiquidGradient, well::TemperatureGradient);
    std::fflush(stdout);
}

void Run(const QStringList& arguments) {
    Identity identity;
    QCommandLineParser parser;
    parser.setApplicationDescription("Plays a memory tool on a pseudo-terminal until it is interrupted.");
    parser.addHelpOption();
    parser.addPositionalArgument("folder", "Where to make the link COM1: the folder in which Quova is started.");
    parser.addOption({"model", "1 erases pages, 23 erases sectors, any other number is the third kind.", "number",
                      QString::number(identity.Model)});
    parser.addOption({"firmware-day", "The firmware's date, in days since 1899-12-30.", "day",
                      QString::number(identity.FirmwareDay)});
    parser.process(arguments);
    if (parser.positionalArguments().size() != 1) parser.showHelp(1);
    identity.Model = NumberOption(parser, "model", 255);
    identity.FirmwareDay = NumberOption(parser, "firmware-day", 65535);

    // Blocked before the serving thread starts, so that they arrive here and the link is removed.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int ending : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&endings, ending);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    Simulator tool(parser.positionalArguments().first(), identity, Contents::ExampleWithFullBurst);
    PrintReady(tool.PortPath(), identity);
    int received = 0;
    sigwait(&endings, &received);
}

}  // namespace
}  // namespace simulator

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    try {
        simulator::Run(QCoreApplication::arguments());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ToolSimulator: %s\n", error.what());
        return 1;
    }
}
