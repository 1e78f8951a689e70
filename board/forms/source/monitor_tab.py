"""The Monitor tab: live sensor readings and the fan settings."""

from tools.form_compiler import *

from items import *
from variables import fans, setup

# The values of a fan's `control` and `profile`.
FULL_SPEED = 0
MANUAL = 3
CONTROLS = {"Full Speed": FULL_SPEED, AUTO: 1, Verbatim("DC"): 2, Verbatim("PWM"): 3}
PROFILES = {"Standard": 0, "Silent": 1, "Turbo": 2, "Manual": MANUAL, "Full Speed": 4}

LOWER_LIMITS = {"Ignore": 0} | {Verbatim(f"{(n + 1) * 100} RPM"): n for n in range(1, 6)}

FAN_NAMES = ["CPU Fan", "Chassis Fan 1", "Chassis Fan 2", "Chassis Fan 3", "Water Pump"]
WATER_PUMP = 4
FIRST_FAN_FORM = 10050


def fan_page(number):
    fan = fans.fan[number]
    is_pump = number == WATER_PUMP
    form = Form(FIRST_FAN_FORM + number, FAN_NAMES[number], [
        OneOf(fan.control, "Fan Control", CONTROLS, default="Full Speed" if is_pump else AUTO,
              help="Selects PWM for a four-pin fan and DC for a three-pin one."),
        GrayOutIf(fan.control == FULL_SPEED, [
            OneOf(fan.profile, "Fan Profile", PROFILES,
                  help="Selects the fan's curve; press F6 to see and edit it."),
        ]),
        [] if is_pump else
        OneOf(fan.lower_limit, "Speed Warning Limit", LOWER_LIMITS, default="200 RPM",
              help="Shows the fan's speed in red when it falls below this."),
    ])
    return Submenu(form, help="Sets how this fan follows the temperature.")


FAN_SETTINGS = Form(10049, "Fan Configuration", [
    [fan_page(number) for number in range(len(FAN_NAMES))],
    Numeric(setup.temperature_offset, "Temperature Offset", -20, 20, default=0,
            help="Corrects the processor temperature that the fans follow, in degrees."),
])

# The name under which the board updates the text, and the prompt.
SENSORS = [
    ("CpuTemperature", "CPU Temperature"),
    ("BoardTemperature", "Motherboard Temperature"),
    ("CpuFan", "CPU Fan"),
    ("CpuOptionalFan", "CPU Optional Fan"),
    ("ChassisFan1", "Chassis Fan 1"),
    ("ChassisFan2", "Chassis Fan 2"),
    ("ChassisFan3", "Chassis Fan 3"),
    ("WaterPump", "Water Pump"),
    ("AioPump", "AIO Pump"),
    ("CoreVoltage", "CPU Core Voltage"),
    ("Rail3V", Verbatim("+3.3 V")),
    ("Rail5V", Verbatim("+5 V")),
    ("Rail12V", Verbatim("+12 V")),
]

# On this form the setup calls an interactive choice back every few seconds, and the board then
# rewrites the text of its first option.
MONITOR = Form(10013, "Monitor", [
    Submenu(FAN_SETTINGS, help="Sets up each fan header."),
    [OneOf(field, prompt, [Runtime(name), "Ignore"], callback=name,
           help="Shows the present reading; Ignore hides it.")
     for field, (name, prompt) in zip(setup.readings, SENSORS, strict=True)],
])
