"""The Overclocking tab: clocks, memory timings and voltages.

The pinned prompts are those by which the setup finds its default favourites, and the settings
beside which it shows the value that the hardware runs with.
"""

from tools.form_compiler import *

from items import *
from variables import setup, tuning

MANUAL = 1
OFFSET = 2

# String id, name, and the clock cycles on offer.
TIMINGS = [
    (2016, "Tcl", range(9, 25)),
    (2139, "Trcdrd", range(8, 28)),
    (2141, "Trcdwr", range(8, 28)),
    (2020, "Trp", range(8, 28)),
    (2022, "Tras", range(21, 45)),
    (2192, "Trc", range(40, 88, 2)),
    (2194, "TrrdS", range(4, 13)),
    (2196, "TrrdL", range(4, 13)),
    (2198, "Tfaw", range(16, 56, 2)),
    (2200, "TwtrS", range(2, 15)),
    (2202, "TwtrL", range(2, 15)),
    (2204, "Twr", range(10, 26, 2)),
    (2208, "TrdrdScl", range(1, 9)),
    (2210, "TwrwrScl", range(1, 9)),
    (2212, "Trfc", range(256, 641, 32)),
    (2214, "Trfc2", range(192, 449, 32)),
    (2216, "Trfc4", range(128, 321, 32)),
    (2218, "Tcwl", range(10, 22, 2)),
    (2220, "Trtp", range(5, 15)),
    (2222, "Trdwr", range(1, 16)),
    (2224, "Twrrd", range(1, 16)),
    (2238, "Tcke", range(1, 16)),
]
PRIMARY_TIMINGS = 5

TIMING_ITEMS = [
    OneOf(field, Pinned(id, Verbatim(name)), auto_or({str(clocks): clocks for clocks in cycles}),
          reset=True, help="Sets this timing in clock cycles; Auto follows the memory module.")
    for field, (id, name, cycles) in zip(setup.memory_timing, TIMINGS, strict=True)
]


def ohms(*values):
    return auto_or({f"{value} ohm": value for value in values})


def volts(first, last, step):
    """The stored value is in millivolts."""
    return auto_or({f"{mv / 1000:.3f} V": mv for mv in range(first, last + 1, step)})


SIGNAL_HELP = "Tunes the memory bus; change it only if fast memory is unstable."

DRAM_TIMINGS = Form(10411, "DRAM Timing Control", [
    Subtitle("Primary Timings"),
    TIMING_ITEMS[:PRIMARY_TIMINGS],
    Subtitle("Secondary Timings"),
    TIMING_ITEMS[PRIMARY_TIMINGS:],
    Subtitle("Signal Settings"),
    OneOf(setup.command_rate, Pinned(2062, "Command Rate"), auto_or({"1T": 1, "2T": 2}),
          reset=True, help=SIGNAL_HELP),
    OneOf(setup.gear_down, "Gear Down Mode", [AUTO, DISABLED, ENABLED], reset=True,
          help=SIGNAL_HELP),
    OneOf(setup.termination, Pinned(2064, "Bus Termination"), ohms(120, 60, 40, 30, 24, 20),
          reset=True, help=SIGNAL_HELP),
    OneOf(setup.clock_drive_strength, Pinned(2068, "Clock Drive Strength"),
          ohms(120, 60, 40, 30), reset=True, help=SIGNAL_HELP),
    Numeric(setup.memory_retries, "Training Retries", 1, 10, default=3, reset=True,
            help="Sets how often memory training may fail before safe timings are used."),
])

RAIL_HELP = "Sets the voltage of this rail; too much can damage the hardware."

VOLTAGES = [
    Subtitle("Voltages"),
    OneOf(setup.core_voltage_mode, Pinned(1852, "CPU Core Voltage"),
          {AUTO: 0, "Manual": MANUAL, "Offset": OFFSET}, reset=True,
          help="Selects a fixed core voltage or an offset from the processor's own."),
    SuppressIf(setup.core_voltage_mode != OFFSET, [
        OneOf(setup.core_offset_sign, Pinned(1856, "Offset Direction"),
              [Verbatim("+"), Verbatim("-")], reset=True,
              help="Adds the offset to the core voltage or subtracts it."),
        Numeric(setup.core_voltage_offset, Pinned(1859, "Core Voltage Offset (mV)"), 0, 300,
                step=5, default=0, reset=True, help=RAIL_HELP),
    ]),
    SuppressIf(setup.core_voltage_mode != MANUAL, [
        Numeric(setup.core_voltage, Pinned(1855, "Core Voltage Override (mV)"), 750, 1700, step=5,
                default=1200, reset=True, help=RAIL_HELP),
    ]),
    OneOf(setup.load_line, Pinned(1862, "Load-Line Calibration"), [AUTO, "Low", "Medium", "High"],
          reset=True, help="Counters the drop of the core voltage under load."),
    OneOf(setup.soc_voltage, Pinned(1878, "SoC Voltage"), volts(900, 1200, 25), reset=True,
          help=RAIL_HELP),
    OneOf(setup.dram_voltage, Pinned(1951, "DRAM Voltage"), volts(1200, 1500, 25), reset=True,
          help=RAIL_HELP,
          checks=[NoSubmitIf((THIS > 0) & (THIS < 1350) & (setup.memory_frequency > 3200),
                             "Memory faster than DDR4-3200 needs at least 1.350 V.")]),
    OneOf(setup.standby_voltage, Pinned(1954, "Chipset Voltage"), volts(1000, 1200, 50),
          reset=True, help=RAIL_HELP),
    OneOf(setup.pll_voltage, Pinned(1976, "PLL Voltage"), volts(1700, 2000, 50), reset=True,
          help=RAIL_HELP),
]

OVERCLOCKING = Form(10009, "Overclocking", [
    OneOf(setup.overclock_mode, "Overclock Mode", {AUTO: 0, "Manual": MANUAL}, reset=True,
          help="Manual unlocks the base clock and the core ratio."),
    GrayOutIf(setup.overclock_mode != MANUAL, [
        Numeric(setup.base_clock, "Base Clock (MHz)", 90, 140, default=100, reset=True,
                help="Sets the clock from which processor, memory and PCIe speeds derive."),
        Numeric(setup.core_ratio, "CPU Core Ratio", 22, 63, default=36, reset=True,
                help="Multiplies the base clock to give the processor's speed."),
    ]),
    OneOf(setup.memory_frequency, Pinned(1988, "Memory Frequency"),
          auto_or({f"DDR4-{rate}": rate
                   for rate in (1866, 2133, 2400, 2666, 2933, 3200, 3466, 3600, 3733, 4000)}),
          reset=True, help="Sets the memory speed; Auto follows the memory module."),
    Switch(setup.core_boost, "Core Performance Boost", on=True, reset=True,
           help="Lets busy cores run above their rated speed."),
    OneOf(setup.performance_mode, "Tuning Profile",
          ["Power Saving", "Normal", "TAVO Optimal", "Customized"], default="TAVO Optimal",
          mfg_default="Normal", reset=True,
          help="Balances speed against power use."),
    Switch(tuning.automatic_overclock, "Automatic Overclocking", on=True, mfg_default=DISABLED,
           reset=True, help="Raises the clocks as far as the cooling allows."),
    Switch(tuning.power_saving, "Power Saving Mode", reset=True,
           help="Lowers clocks and voltages while the machine is idle."),
    Submenu(DRAM_TIMINGS, prompt=Pinned(2030, DRAM_TIMINGS.title),
            help="Sets the memory timings and shows those in use."),
    VOLTAGES,
])
