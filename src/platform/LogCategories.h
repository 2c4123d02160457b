#pragma once
// The program's logging categories, one per subsystem, so that QT_LOGGING_RULES
// ("mv8273.serial.debug=true") picks what is written.
//   mv8273.startup   installation paths found, program start
//   mv8273.settings  settings read and written
//   mv8273.ports     serial ports listed
//   mv8273.serial    the serial link: opens, closes, time-outs, frames
//   mv8273.job       programming jobs: start, steps, end, the messages shown
//   mv8273.doctor    the port doctor's checks

#include <QLoggingCategory>

namespace mv {

Q_DECLARE_LOGGING_CATEGORY(lcStartUp)
Q_DECLARE_LOGGING_CATEGORY(lcSettings)
Q_DECLARE_LOGGING_CATEGORY(lcPorts)
Q_DECLARE_LOGGING_CATEGORY(lcSerial)
Q_DECLARE_LOGGING_CATEGORY(lcJob)
Q_DECLARE_LOGGING_CATEGORY(lcDoctor)

}  // namespace mv
