"""The Advanced tab: the processor, the onboard devices, and the forms of other drivers."""

from tools.form_compiler import *

from items import *
from variables import formsets, health_controllers, health_drivers, network_stack, setup

DEVICE_HELP = "Switches this onboard device on or off."

CPU = Form(10038, "CPU Configuration", [
    Text("Processor", Runtime("Processor"), help="Detected at power-on."),
    Separator(),
    OneOf(setup.c_states, Pinned(196, "Global C-State Control"), [AUTO, DISABLED, ENABLED],
          reset=True, help="Lets idle cores sleep to save power."),
    OneOf(setup.active_cores, "Active Cores", auto_or({"2": 2, "4": 4, "6": 6}), reset=True,
          help="Limits the number of cores that the operating system sees."),
    Switch(setup.multithreading, "Simultaneous Multithreading", on=True, reset=True,
           help="Runs two threads on each core."),
    Switch(setup.no_execute, "No-Execute Protection", on=True, reset=True,
           help="Lets the operating system forbid running code from data pages."),
    Switch(setup.virtualization, "Virtualization", reset=True,
           help="Lets virtual machines use the processor's support for them."),
    GrayOutIf(setup.virtualization == 0, [
        Switch(setup.iommu, Verbatim("IOMMU"), reset=True,
               help="Lets virtual machines use devices directly."),
    ]),
])

SATA = Form(10040, "SATA Configuration", [
    Switch(setup.sata_enabled, "SATA Controller", on=True, reset=True, help=DEVICE_HELP),
    SuppressIf(setup.sata_enabled == 0, [
        OneOf(setup.sata_mode, "SATA Mode", [Verbatim("AHCI"), Verbatim("RAID")], reset=True,
              help="RAID joins several drives into one volume."),
        Switch(setup.smart_self_test, "SMART Self Test", on=True,
               help="Checks the health of the drives at power-on."),
        Subtitle("Hot Plug"),
        [Checkbox(port, Verbatim(f"SATA6G_{number}"), reset=True,
                  help="Lets you connect this drive while the machine runs.")
         for number, port in enumerate(setup.sata_hot_plug, start=1)],
    ]),
])

ONBOARD_DEVICES = Form(10041, "Onboard Devices", [
    Checkbox(setup.audio, "Audio Controller", default=True, reset=True, help=DEVICE_HELP),
    Checkbox(setup.lan, "Network Controller", default=True, reset=True, help=DEVICE_HELP),
    Checkbox(setup.lighting, "RGB Lighting", default=True, help=DEVICE_HELP),
    Checkbox(setup.serial_port, "Serial Port", default=True, reset=True, help=DEVICE_HELP),
    GrayOutIf(setup.serial_port == 0, [
        Numeric(setup.serial_address, "Serial Port Address", 0x2E8, 0x3F8, step=8, default=0x3F8,
                hexadecimal=True, reset=True, help="Sets the port's I/O address, in hexadecimal."),
    ]),
])

PCI_EXPRESS = Form(10042, "PCI Express Configuration", [
    OneOf(setup.primary_display, "Primary Display", [AUTO, "Graphics Card", "Integrated Graphics"],
          reset=True, help="Selects the display that shows the power-on screen."),
    Switch(setup.above_4g_decoding, "Above 4G Decoding", reset=True,
           help="Lets 64-bit devices use addresses above 4 GB."),
    Subtitle("Link Speed"),
    [OneOf(slot, Verbatim(f"PCIEX16_{number}"), auto_or({"Gen 1": 1, "Gen 2": 2, "Gen 3": 3}),
           reset=True, help="Limits the speed of this slot.")
     for number, slot in enumerate(setup.slot_speed, start=1)],
])

USB = Form(10043, "USB Configuration", [
    Switch(setup.legacy_usb, "Legacy USB Support", on=True,
           help="Makes USB keyboards work in systems without a USB driver."),
    Switch(setup.xhci_hand_off, "XHCI Hand-off", on=True,
           help="Releases the controller for systems that do not claim it."),
    Switch(setup.usb_storage, "USB Storage Support", on=True,
           help="Makes USB drives usable before the operating system starts."),
])

ALARM_HELP = "Sets when the machine switches on; day 0 means every day."

POWER = Form(10044, "Power Management", [
    OneOf(setup.power_loss_state, "Restore After Power Loss",
          ["Power Off", "Power On", "Last State"],
          help="Selects what the machine does when mains power returns."),
    Switch(setup.erp_ready, "Deep Standby",
           help="Cuts standby power, so that only the power button wakes the machine."),
    GrayOutIf(setup.erp_ready == 1, [
        Switch(setup.wake_on_pcie, "Power On by Network",
               help="Lets a network or PCIe device switch the machine on."),
        Switch(setup.wake_on_alarm, "Power On by Alarm",
               help="Switches the machine on at a set time."),
        SuppressIf(setup.wake_on_alarm == 0, [
            Numeric(setup.alarm_day, "Alarm Day", 0, 31, default=0, help=ALARM_HELP),
            Numeric(setup.alarm_hour, "Alarm Hour", 0, 23, default=7, help=ALARM_HELP),
            Numeric(setup.alarm_minute, "Alarm Minute", 0, 59, default=0, help=ALARM_HELP),
        ]),
    ]),
])

NETWORK_BOOT_HELP = "Offers booting from the network with this protocol."

NETWORK_STACK = Form(10045, "Network Stack", [
    Switch(network_stack.enabled, "Network Stack", reset=True,
           help="Needed to boot from the network and to update over the internet."),
    SuppressIf(network_stack.enabled == 0, [
        Switch(network_stack.ipv4_boot, Verbatim("IPv4 PXE"), reset=True, help=NETWORK_BOOT_HELP),
        Switch(network_stack.ipv6_boot, Verbatim("IPv6 PXE"), reset=True, help=NETWORK_BOOT_HELP),
    ]),
])

OTHER_DRIVERS = Form(10027, "Driver Settings", [
    SuppressIf(formsets.count > 0, Subtitle("No driver offers settings.")),
    Repeated(formsets.count, Link(NAMED_BY_SETUP, help="Opens the settings of this driver.")),
])

CONTROLLER_HEALTH = Form(10028, "Controllers", [
    Repeated(health_controllers.count,
             Link(NAMED_BY_SETUP, help="Shows this controller's messages, or repairs it.")),
])

DRIVER_HEALTH = Form(10039, "Driver Health", [
    SuppressIf(health_drivers.count > 0, Subtitle("No driver reports its health.")),
    Repeated(health_drivers.count,
             Submenu(CONTROLLER_HEALTH, prompt=NAMED_BY_SETUP,
                     help="Lists the controllers of this driver.")),
])

ADVANCED = Form(10010, "Advanced", [
    Submenu(CPU, help="Sets up the processor's cores and features."),
    Submenu(SATA, prompt=Pinned(2897, SATA.title), help="Sets up the SATA ports and RAID."),
    Submenu(ONBOARD_DEVICES, prompt=Pinned(500, ONBOARD_DEVICES.title),
            help="Switches audio, network and other devices on or off."),
    Submenu(PCI_EXPRESS, help="Sets up the expansion slots."),
    Submenu(USB, help="Sets how the firmware treats USB devices."),
    Submenu(POWER, help="Sets when the machine switches itself on."),
    Submenu(NETWORK_STACK, help="Sets up the firmware's own networking."),
    Submenu(OTHER_DRIVERS, help="Lists the settings that other drivers and add-in cards offer."),
    Submenu(DRIVER_HEALTH, help="Shows devices that need attention."),
    Switch(setup.tpm_enabled, "Firmware TPM", reset=True,
           help="Provides a trusted platform module, as disk encryption may need."),
])
